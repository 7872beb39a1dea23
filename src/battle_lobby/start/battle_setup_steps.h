// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "framework/player/player_unit_data.h"
#include "network/records/battle_records.h"
#include "network/records/team_records.h"

// The steps that every mode takes to fill the current battle set-up.
namespace BattleSetup {

inline constexpr char kNoWavesMessage[] = "ステージのデータが見つからないゾ";

// Appends the team's unit ids that are not listed yet.
void AddUnitIds(std::vector<int>& ids, const std::vector<UnitDataPtr>& team);
// Each once: the enemies of the waves, then the equipped team's units, then the helper's.
std::vector<int> NeededUnitIds();

// Asks for the equipped team's units as the backend holds them.
APIPlayerUnitReq EquippedUnitsRequest();
// Puts the answer's units into the slots that they have in the equipped team.
void StorePlayerUnits(const std::vector<rows::PlayerUnit>& units);

// Keeps the battle token, the player's battle values and the new balances.
void StoreStartAnswer(const rows::BattleStart& start);

}  // namespace BattleSetup
