// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "network/records/reward.h"

namespace NetworkCommClass {

// The player's counters after a battle.
struct BattlePlayer {
  int stage_id = 0;  // the furthest stage
  int heart = 0;
  int heart_recharge_time = 0;
  int raid_heart = 0;
  int raid_heart_recharge_time = 0;
  int clear_ticket = 0;
};
BOOST_DESCRIBE_STRUCT(BattlePlayer, (),
                      (stage_id, heart, heart_recharge_time, raid_heart, raid_heart_recharge_time,
                       clear_ticket))

// A team member after gaining experience.
struct BattleUnit {
  std::int64_t id = 0;
  int exp = 0;
  int level = 0;
  int sc_count = 0;
};
BOOST_DESCRIBE_STRUCT(BattleUnit, (), (id, exp, level, sc_count))

// A treasure piece that was found.
struct BattleTreasure {
  int treasure_id = 0;
  int count = 0;
};
BOOST_DESCRIBE_STRUCT(BattleTreasure, (), (treasure_id, count))

// Whether the player's level rose, and what that earned.
struct LevelupReward {
  int is_level_up = 0;
  int level = 0;
  int seal = 0;
};
BOOST_DESCRIBE_STRUCT(LevelupReward, (), (is_level_up, level, seal))

// What a finished battle produced, as the result screen shows it.
struct BattleResult {
  using Player = BattlePlayer;
  using Unit = BattleUnit;
  using Treasure = BattleTreasure;

  Player player;
  LevelupReward levelup_reward;
  std::vector<Unit> unit;
  std::vector<Reward> reward;
  std::optional<std::vector<Reward>> extra_bonus;  // present, even empty, opens the bonus view
  std::vector<Treasure> treasure;
  int battle_result = 0;  // a Define::BattleResult
  int is_raid = 0;        // 1 when a raid boss appeared
  int stage_id = 0;
  int difficulty = 0;
  std::string promotion_code;
};
BOOST_DESCRIBE_STRUCT(BattleResult, (),
                      (player, levelup_reward, unit, reward, extra_bonus, treasure, battle_result,
                       is_raid, stage_id, difficulty, promotion_code))

}  // namespace NetworkCommClass
