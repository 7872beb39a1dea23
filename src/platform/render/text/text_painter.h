// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/render/canvas.h"
#include "platform/render/text/text_layout.h"

// Draws a laid-out text with glyphs made for the size that it has on screen.
class TextPainter {
 public:
  // The origin is the layout's top left corner in the canvas's local space.
  TextPainter(Canvas& canvas, const TextLayout& layout, Vec2 origin);

  // The tint multiplies the colour and those of the markup.
  void Paint(Color color, Color tint) const;
  // An outline or a shadow: one colour, grown by some units and moved.
  void PaintBehind(Color color, float growth, Vec2 offset) const;

 private:
  void PaintOne(const TextLayout::Placed& placed, Color color, float growth, Vec2 offset) const;

  Canvas& canvas_;
  const TextLayout& layout_;
  Vec2 origin_;
  int pixelSize_;
  float pixelsPerUnit_;
  bool onPixelGrid_;
  Affine screenToLocal_;
  std::optional<Rect> visible_;
};
