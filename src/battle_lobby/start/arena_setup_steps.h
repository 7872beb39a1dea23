// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "network/records/friend_records.h"
#include "network/records/stage_records.h"
#include "network/shared/define_enums.h"
#include "platform/backend/call.h"
#include "platform/engine/task.h"

class BattleSettingData;

// The steps that the endless mode and the friend battle share. A step that gives false has told the
// player why.
namespace ArenaSetup {

// Chooses the mode and makes its empty set-up, unless the equipped team has no units.
[[nodiscard]] bool Begin(Define::BattleType type);
BattleSettingData& Current();

backend::Call<APICurrentTeamUnitRes> RequestTeamOf(const std::string& playerId);

// Stores the waves of the answer.
TaskOf<bool> LoadWaves(backend::Call<RowsResponse<rows::BattleJson>> request);
// Stores these units' catalogue rows, and then the equipped team as the backend holds it.
TaskOf<bool> LoadUnits(std::vector<int> unitIds);

}  // namespace ArenaSetup
