// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/battle_end_results.h"

using NetworkCommClass::BattleResult;

bool Is(const rows::BattleEnd& row, Define::BattleResult result) {
  return First(row.battle_result) == static_cast<int>(result);
}

// The parts read through First fall back to an empty value when the answer leaves their list
// empty. The rewards are copied as a whole list.
BattleResult BareResult(const rows::BattleEnd& row) {
  BattleResult result;
  result.player = First(row.player);
  result.battle_result = First(row.battle_result);
  result.reward = row.reward;
  return result;
}

// StageResult and EventResult both start from this, so a field added here reaches their screens
// too.
BattleResult ResultWithGrowth(const rows::BattleEnd& row) {
  BattleResult result = BareResult(row);
  result.levelup_reward = First(row.levelup_reward);
  result.unit = row.unit;
  result.extra_bonus = row.extra_bonus;
  return result;
}

BattleResult StageResult(const rows::StageBattleEnd& row) {
  BattleResult result = ResultWithGrowth(row);
  result.is_raid = First(row.is_raid);
  result.stage_id = First(row.stage_id);
  result.difficulty = First(row.difficulty);
  const BattleResult::Treasure found = First(row.treasure);
  // Only the first row decides, but the whole list is copied. A first row with id 7 and count 0
  // leaves the result's treasures untouched.
  if (found.treasure_id != 0 && found.count != 0) result.treasure = row.treasure;
  return result;
}

BattleResult EventResult(const rows::EventBattleEnd& row) {
  BattleResult result = ResultWithGrowth(row);
  result.promotion_code = First(row.promotion_code);
  return result;
}
