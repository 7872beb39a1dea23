// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/math.h"

// Shapes a progress from 0 to 1: a named easing, or a smooth line through keys.
class Curve {
 public:
  // Linear.
  Curve() = default;
  // "linear", "spring", "easeIn", "easeOut" or "easeInOut" alone or followed by Quad, Cubic, Quart,
  // Quint, Sine, Expo, Circ, Back, Bounce or Elastic; or keys such as "0 0, 0.7 1.2, 1 1".
  // Throws std::invalid_argument for anything else.
  explicit Curve(std::string_view text);

  float operator()(float t) const;
  bool operator==(const Curve&) const = default;
  // Moves the last key to this time, where the keys still rise to it. A named easing keeps its end.
  void EndAt(float time);

 private:
  enum class Mode { kIn, kOut, kInOut };

  float Interpolate(float t) const;
  float SlopeAt(size_t key) const;

  float (*easeIn_)(float) = nullptr;
  Mode mode_ = Mode::kIn;
  std::vector<Vec2> keys_;
};
