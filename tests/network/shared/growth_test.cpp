// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/shared/growth.h"

#include <gtest/gtest.h>

#include "network/shared/upgrade_price.h"

namespace {

// Pins the growth arithmetic with worked values: level from experience, experience from materials,
// and price from level.
TEST(Growth, LevelIsTheFirstTotalNotReached) {
  const int totals[] = {0, 100, 300};
  // The level is the position of the first total above exp: 99 stops at 100, position 1. With none
  // above, it stays at 2.
  const std::pair<int, int> cases[] = {{0, 1}, {99, 1}, {100, 2}, {300, 2}, {5000, 2}};
  for (const auto& [exp, level] : cases) EXPECT_EQ(LevelForExp(totals, exp), level) << exp;
}

TEST(Growth, CompositionRoundsHalvesToEven) {
  // Half the material counts: 10 + 2.5 gives 12, and 10 + 3.5 gives 14.
  EXPECT_EQ(CompositionExp({.rareExp = 10, .materialExp = 5}), 12);
  EXPECT_EQ(CompositionExp({.rareExp = 10, .materialExp = 7}), 14);
  // The bonuses multiply: 100 × 1.2 × 1.5 = 180.
  EXPECT_EQ(CompositionExp({.rareExp = 100, .scPercent = 20, .eventPercent = 50}), 180);
}

TEST(Growth, UpgradePricesFollowTheCurve) {
  const std::pair<int, int> cases[] = {
      {0, 200},  {1, 200},  {2, 300},   {3, 500},   {4, 600},   {5, 800},    {6, 1000},  {7, 1300},
      {8, 1600}, {9, 1900}, {10, 2300}, {15, 4700}, {20, 8200}, {30, 18300}, {50, 50200}};
  for (const auto& [level, price] : cases) EXPECT_EQ(UpgradePrice(level), price) << level;
}

}  // namespace
