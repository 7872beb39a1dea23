// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace server {

class Database;

// The random numbers of one call. They follow from the server's seed and a draw from the database,
// so a seeded run repeats exactly while a restart never draws the same numbers again.
class Dice {
 public:
  Dice(Database& database, std::uint64_t seed) : database_(database), state_(seed) {}

  // From 0 up to but not including the limit, which must be positive.
  std::int64_t Below(std::int64_t limit);
  // Both ends included.
  int Between(int min, int max);
  bool Chance(std::int64_t share, std::int64_t whole) { return Below(whole) < share; }
  // An index, each as likely as its weight.
  std::size_t Weighted(std::span<const std::int64_t> weights);
  // Upper-case hexadecimal digits, for names that must differ. Not for secrets.
  std::string Identifier(int length);

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t left = items.size(); left > 1; --left) {
      std::swap(items[left - 1], items[Below(left)]);
    }
  }

 private:
  std::uint64_t Next();

  Database& database_;
  std::uint64_t state_;
  bool started_ = false;
};

}  // namespace server
