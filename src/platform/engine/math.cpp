// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/math.h"

// Computes overlaps and bounding boxes of rectangles, and builds, applies and inverts mappings of
// the plane. Rectangles that are apart or merely touch intersect in one of zero width or height,
// which Overlaps counts as empty.
Rect Rect::Intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  return {left, bottom, std::max(0.0f, std::min(Right(), other.Right()) - left),
          std::max(0.0f, std::min(Top(), other.Top()) - bottom)};
}

Rect Rect::Union(const Rect& other) const {
  return FromCorners({std::min(x, other.x), std::min(y, other.y)},
                     {std::max(Right(), other.Right()), std::max(Top(), other.Top())});
}

Affine Affine::From(Vec2 position, Vec3 degrees, Vec2 scale) {
  if (degrees == Vec3(0)) return {{scale.x, 0}, {0, scale.y}, position};

  const Vec3 radians = degrees * kRadiansPerDegree;
  // Multiplies the already turned axes part by part: 180 degrees about y gives (-1, 1) and flips
  // x.
  const Vec2 foreshortening(std::cos(radians.y), std::cos(radians.x));
  const float cosine = std::cos(radians.z);
  const float sine = std::sin(radians.z);
  return {Vec2(cosine, sine) * scale.x * foreshortening,
          Vec2(-sine, cosine) * scale.y * foreshortening, position};
}

Rect Affine::operator*(const Rect& rect) const {
  const Vec2 across = xAxis * rect.width;
  const Vec2 up = yAxis * rect.height;
  // Absolute values keep the box upright at any turn: a 4 by 2 rectangle turned by 90 degrees gets
  // a box of 2 by 4.
  const Vec2 size(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
  return Rect::Around(*this * rect.Center(), size);
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  // Happens when a scale is 0 or a turn is seen edge-on; dividing would give infinities.
  if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};

  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // Needs the inverted axes from the line above, and makes the old origin map back to zero.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}
