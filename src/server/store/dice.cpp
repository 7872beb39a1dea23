// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/dice.h"

#include <numeric>
#include <stdexcept>

#include "server/store/database.h"

namespace server {
namespace {

// The step and the output function of SplitMix64.
constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15;

std::uint64_t Mix(std::uint64_t bits) {
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

}  // namespace

std::uint64_t Dice::Next() {
  // Only the first draw asks the database for a number, mixed with the seed to set where the
  // sequence starts; later draws just step the state on.
  if (!std::exchange(started_, true)) state_ = Mix(Mix(state_) + database_.NextDraw());
  state_ += kStep;
  return Mix(state_);
}

std::int64_t Dice::Below(std::int64_t limit) {
  if (limit <= 0) throw std::invalid_argument("there is nothing to draw from");
  return static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(limit));
}

int Dice::Between(int min, int max) {
  // Widened to 64 bits first, so that no pair of ints overflows: 3 and 5 give 3 + Below(3), so 3
  // to 5.
  return static_cast<int>(min + Below(std::int64_t{max} - min + 1));
}

std::size_t Dice::Weighted(std::span<const std::int64_t> weights) {
  // With weights 2, 3 and 5 the roll is 0 to 9: a 4 loses 2, is then under 3 and gives index 1. A
  // weight of 0 is passed over.
  std::int64_t roll = Below(std::accumulate(weights.begin(), weights.end(), std::int64_t{0}));
  std::size_t index = 0;
  while (roll >= weights[index]) roll -= weights[index++];
  return index;
}

std::string Dice::Identifier(int length) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string identifier;
  for (int i = 0; i < length; ++i) identifier += kDigits[Below(kDigits.size())];
  return identifier;
}

}  // namespace server
