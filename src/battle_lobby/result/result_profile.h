// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Copies what a battle's result says into the player's profile.

#include "network/records/battle_result.h"

namespace ResultProfile {

// Keeps the hardest difficulty at which the stage has been won.
void RecordStageClear(const NetworkCommClass::BattleResult& result);
void TakeCoins(const NetworkCommClass::Reward& reward);
// The treasure, the level-up, the counters, the team's growth and the extra bonus.
void TakeRest(const NetworkCommClass::BattleResult& result);

}  // namespace ResultProfile
