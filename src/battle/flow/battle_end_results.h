// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the result screen is given from each kind of battle-end answer.

#include "network/records/battle_records.h"
#include "network/records/battle_result.h"
#include "network/shared/define_enums.h"

// The first element of one of an answer's lists of one, or an empty one.
template <class T>
T First(const std::vector<T>& list) {
  return list.empty() ? T() : list.front();
}

bool Is(const rows::BattleEnd& row, Define::BattleResult result);

// The player, the outcome and the rewards: all that a battle between friends gives.
NetworkCommClass::BattleResult BareResult(const rows::BattleEnd& row);
// Also the level-up, the units' growth and the extra bonus.
NetworkCommClass::BattleResult ResultWithGrowth(const rows::BattleEnd& row);
// Also the stage, and the treasures when their first row names one found.
NetworkCommClass::BattleResult StageResult(const rows::StageBattleEnd& row);
// Also the promotion code.
NetworkCommClass::BattleResult EventResult(const rows::EventBattleEnd& row);
