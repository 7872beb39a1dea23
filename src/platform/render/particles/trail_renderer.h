// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>

#include "platform/render/canvas.h"
#include "platform/render/visual.h"

// Draws a ribbon along the way that its object has lately come. Widths are in world units.
class TrailRenderer : public Renderer {
 public:
  void Clear() { points_.clear(); }

  void Draw(Canvas& canvas) override;
  void Bind(Binder& bind) override;

  float time = 0.3f;  // for which a point stays
  float width = 0.3f;
  float endWidth = 0;
  Color color;
  Color endColor = Color::White().WithAlpha(0);
  Blend blend = Blend::normal;

 private:
  struct Point {
    Vec2 position;
    double madeAt;
  };

  void LateUpdate() override;
  void OnDisable() override { Clear(); }
  // The ribbon's two sides at a point.
  std::pair<Vertex, Vertex> EdgeAt(size_t index) const;

  std::deque<Point> points_;
};
