// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/random.h"

#include <random>

#include "platform/engine/engine.h"

namespace {

// The standard fixes this generator's output but not that of its distributions, so we scale by
// hand. Each run has its own, which the engine seeds as it starts.
struct RandomGenerator {
  std::mt19937_64 generator;
};

std::mt19937_64& Generator() {
  return PerRun<RandomGenerator>().generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  Generator().seed(seed);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = std::int64_t{max} - min;
  return static_cast<int>(min + static_cast<std::int64_t>(Generator()() % span));
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

float Random::Value() {
  constexpr int kBits = 24;
  return static_cast<float>(Generator()() >> (64 - kBits)) / (1 << kBits);
}
