// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/picture.h"

// In the world, this many layout units of a sprite make one world unit.
inline constexpr float kUnitsPerWorldUnit = 100;

// A rectangle of a picture, with a pivot.
class Sprite : public Asset {
 public:
  // The rectangle is in layout units from the picture's bottom left.
  static SpritePtr Cut(PicturePtr picture, Rect rect, Vec2 pivot = {0.5f, 0.5f});
  static SpritePtr Whole(PicturePtr picture, Vec2 pivot = {0.5f, 0.5f});

  // In world units, around the pivot.
  Rect Bounds() const;
  // The rectangle as fractions of the picture.
  Rect Uv() const;
  // The same for the part that shows.
  Rect DrawnBounds() const;
  Rect DrawnUv() const;

  PicturePtr picture;
  Rect rect;
  // The part of the rectangle that shows, in the same units: around it the picture is transparent
  // far enough that drawing only this part fills fewer pixels and shows the same. The sheet gives
  // it; by default it is the whole rectangle.
  Rect drawn;
  // A rectangle within it whose every pixel is opaque, in the same units; empty when the sheet
  // gives none.
  Rect solid;
  Vec2 pivot{0.5f, 0.5f};
  Vec4 border{0};  // left, bottom, right, top; for nine-slicing
};
