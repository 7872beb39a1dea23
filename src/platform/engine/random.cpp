// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/random.h"

#include <random>

namespace {

// The standard fixes this generator's output but not that of its distributions, so we scale by
// hand.
std::mt19937_64 generator;

}  // namespace

void Random::Seed(std::uint64_t seed) {
  generator.seed(seed);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = std::int64_t{max} - min;
  return static_cast<int>(min + static_cast<std::int64_t>(generator() % span));
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

float Random::Value() {
  constexpr int kBits = 24;
  return static_cast<float>(generator() >> (64 - kBits)) / (1 << kBits);
}
