// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/math.h"

// The angle between two directions, from 0 to 180 degrees; 0 when either has no length.
inline float DegreesBetween(Vec2 a, Vec2 b) {
  const float cross = a.x * b.y - a.y * b.x;
  const float dot = a.x * b.x + a.y * b.y;
  if (cross == 0 && dot == 0) return 0;
  return std::abs(std::atan2(cross, dot)) / kRadiansPerDegree;
}
