// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/sprite.h"

// Makes sprites from a picture and turns their layout rectangles into world rectangles around the
// pivot and into fractions of the picture. The Drawn variants measure the smaller showing part,
// which equals the whole rectangle until someone narrows it.
SpritePtr Sprite::Cut(PicturePtr picture, Rect rect, Vec2 pivot) {
  if (!picture) throw std::invalid_argument("a sprite needs a picture");
  const auto sprite = std::make_shared<Sprite>();
  sprite->name = picture->name;
  sprite->picture = std::move(picture);
  sprite->rect = rect;
  sprite->drawn = rect;
  sprite->pivot = pivot;
  return sprite;
}

SpritePtr Sprite::Whole(PicturePtr picture, Vec2 pivot) {
  // A null picture gets size 0 here, so that Cut is the one to throw.
  const Vec2 size = picture ? picture->Size() : Vec2(0);
  return Cut(std::move(picture), {0, 0, size.x, size.y}, pivot);
}

Rect Sprite::Bounds() const {
  const Vec2 size = rect.Size() / kUnitsPerWorldUnit;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect Sprite::Uv() const {
  const Vec2 whole = picture->Size();
  return {rect.x / whole.x, rect.y / whole.y, rect.width / whole.x, rect.height / whole.y};
}

Rect Sprite::DrawnBounds() const {
  const Rect whole = Bounds();
  // The offset is taken from the whole rectangle, so trimming does not move the pivot. With rect
  // 0, 0, 200, 100, a centred pivot and drawn 50, 0, 100, 100, x is -1 + 0.5 = -0.5 and the width
  // 1.
  return {whole.x + (drawn.x - rect.x) / kUnitsPerWorldUnit,
          whole.y + (drawn.y - rect.y) / kUnitsPerWorldUnit, drawn.width / kUnitsPerWorldUnit,
          drawn.height / kUnitsPerWorldUnit};
}

Rect Sprite::DrawnUv() const {
  const Vec2 whole = picture->Size();
  return {drawn.x / whole.x, drawn.y / whole.y, drawn.width / whole.x, drawn.height / whole.y};
}
