// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The game's random numbers. The same seed gives the same sequence on every machine.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  // From min up to but not including max; min when the range is empty.
  static int Range(int min, int max);
  static float Range(float min, float max);
  // From 0 to 1.
  static float Value();
};
