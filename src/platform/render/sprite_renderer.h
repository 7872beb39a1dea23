// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/sprite.h"
#include "platform/render/canvas.h"
#include "platform/render/visual.h"

// Draws a sprite in the world, with its pivot on the object.
class SpriteRenderer : public Renderer {
 public:
  void Draw(Canvas& canvas) override;
  Rect LocalBounds() const override;
  void Bind(Binder& bind) override;

  SpritePtr sprite;
  Color color;
  Blend blend = Blend::normal;
  bool flipX = false;
  bool flipY = false;

 private:
  Rect Flipped(Rect bounds) const;
};
