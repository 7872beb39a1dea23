// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>

#include "platform/engine/picture.h"

enum class Blend { normal, additive };
BOOST_DESCRIBE_ENUM(Blend, normal, additive)

struct Vertex {
  Vec2 position{0};
  Vec2 uv{0};  // fractions of the picture, from its bottom left
  Color color;
};

// Where renderers draw. Small pictures share atlas pages, so that quads of different sprites and
// glyphs go out in one batch.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // Four vertices a quad, in order round its edge. A triangle repeats its last vertex.
  virtual void Quads(const Picture& picture, std::span<const Vertex> vertices,
                     Blend blend = Blend::normal) = 0;
  void Quad(const Picture& picture, Rect area, Rect uv, Color color, Blend blend = Blend::normal);
  void Fill(Rect area, Color color);
  // How many screen pixels one local unit covers, for drawing text sharply.
  float PixelsPerUnit() const;

  // For drawing in world space, set localToScreen to worldToScreen.
  Affine localToScreen;
  Affine worldToScreen;
  float alpha = 1;
  std::optional<Rect> clip;  // in screen pixels
  // Whether a sprite may draw only the part of its rectangle that shows. SDL's software renderer
  // steps through the texels of a cut rectangle otherwise than through the whole, so that there the
  // picture would shift by up to a texel.
  bool drawsShownParts = true;
};
