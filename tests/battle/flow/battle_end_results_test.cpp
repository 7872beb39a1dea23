// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "battle/flow/battle_end_results.h"
#include "battle/flow/battle_pause_dlg.h"

namespace {

using Treasures = std::vector<NetworkCommClass::BattleResult::Treasure>;

// The result screen shows the treasures only when the first row names a piece that was found.
TEST(BattleEndResults, AStageKeepsItsTreasuresOnlyWhenTheFirstNamesAFind) {
  const std::pair<Treasures, bool> cases[] = {
      {{}, false},      {{{0, 1}}, false},        {{{3, 0}}, false},
      {{{3, 1}}, true}, {{{3, 1}, {0, 0}}, true}, {{{0, 1}, {4, 1}}, false},
  };
  for (const auto& [treasures, kept] : cases) {
    rows::StageBattleEnd row;
    row.treasure = treasures;
    row.stage_id = {7};
    row.difficulty = {2};
    row.is_raid = {1};
    const NetworkCommClass::BattleResult result = StageResult(row);
    EXPECT_EQ(result.treasure.size(), kept ? treasures.size() : 0) << treasures.size();
    EXPECT_EQ(result.stage_id, 7);
    EXPECT_EQ(result.difficulty, 2);
    EXPECT_EQ(result.is_raid, 1);
  }
}

TEST(BattleEndResults, EachKindKeepsItsOwnFields) {
  rows::EventBattleEnd row;
  row.player = {{.clear_ticket = 4}};
  row.battle_result = {static_cast<int>(Define::BattleResult::WIN)};
  row.levelup_reward = {{.is_level_up = 1, .level = 4, .seal = 5}};
  row.unit = {{.id = 9}};
  row.extra_bonus.emplace();
  row.promotion_code = {"TOMORI"};
  const NetworkCommClass::BattleResult event = EventResult(row);
  EXPECT_EQ(event.promotion_code, "TOMORI");
  EXPECT_EQ(event.levelup_reward.seal, 5);
  EXPECT_TRUE(event.extra_bonus.has_value());
  EXPECT_TRUE(Is(row, Define::BattleResult::WIN));

  // A battle between friends gives no growth.
  const NetworkCommClass::BattleResult bare = BareResult(row);
  EXPECT_EQ(bare.player.clear_ticket, 4);
  EXPECT_EQ(bare.levelup_reward.seal, 0);
  EXPECT_TRUE(bare.unit.empty());
  EXPECT_FALSE(bare.extra_bonus.has_value());
}

// The raid's clock in the battle and in the pause: minutes and seconds of two digits, never below
// zero.
TEST(RaidClock, WritesMinutesAndSecondsAndStopsAtZero) {
  const std::pair<int, const char*> cases[] = {{-5, "00:00"},   {0, "00:00"},    {1, "00:01"},
                                               {59, "00:59"},   {60, "01:00"},   {599, "09:59"},
                                               {3599, "59:59"}, {3600, "60:00"}, {6000, "100:00"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(BattlePauseDlg::ClockText(seconds), text) << seconds;
  }
}

}  // namespace
