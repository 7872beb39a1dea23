// SPDX-License-Identifier: GPL-3.0-or-later
// How a UnitManager starts: it reads its side's stats from the battle set-up.

#include "battle/flow/battle_data_controller.h"
#include "battle/units/unit_manager.h"
#include "battle/waves/enemies_spawn_info.h"
#include "framework/player/friend_team_data.h"

namespace {

// Clears the manager's two stat tables and its order layers, refills the tables from the source
// that fits the side and the battle type, then starts the repeating closest-unit check. The player
// side reads its own team and the helper's, a friend battle reads the friend's units, and other
// battles read the enemies that the wave record names.
constexpr float kFirstCheckSeconds = 1;
constexpr float kCheckSeconds = 0.25f;

// The first unit of an id wins.
UnitManager::StatsById StatsOf(const std::vector<UnitDataPtr>& team) {
  UnitManager::StatsById stats;
  for (const UnitDataPtr& unit : team) {
    if (unit) stats.try_emplace(unit->UnitId, unit->GetUnitInfo());
  }
  return stats;
}

}  // namespace

void UnitManager::StartManager() {
  unitInfoList.clear();
  friendUnitInfoList.clear();
  ResetOrderLayers();

  if (IsPlayerSide()) {
    ReadPlayerStats();
  } else if (BattleDataController::Instance().GetBattleType() ==
             Define::BattleType::FRIEND_BATTLE) {
    ReadOpponentStats();
  } else {
    ReadWaveStats();
  }
  CallEvery(kFirstCheckSeconds, kCheckSeconds, "InvokeCheckClosestUnit",
            [this] { InvokeCheckClosestUnit(); });
}

void UnitManager::ReadPlayerStats() {
  BattleDataController& battle = BattleDataController::Instance();
  unitInfoList = StatsOf(battle.GetMyTeamList());
  if (const auto helper = battle.GetFriendTeamData()) {
    friendUnitInfoList = StatsOf(helper->GetTeamUnitList());
  }
}

void UnitManager::ReadOpponentStats() {
  unitInfoList = StatsOf(BattleDataController::Instance().GetFriendBattleUnitData());
  // Swaps each shared record for a copy of its own, so that a change to a record's own members
  // here does not reach the units in the battle data.
  for (auto& [unitId, stats] : unitInfoList) stats = std::make_shared<UnitInfoForBattle>(*stats);
}

void UnitManager::ReadWaveStats() {
  BattleDataController& battle = BattleDataController::Instance();
  const auto& table = battle.GetUnitInfoData();
  // If EnemiesSpawnManager holds this same record, this loop has to run before its
  // InitEnemiesSpawnInfo, which moves the entries out and leaves the list empty.
  for (const auto& entry : battle.GetEnemiesSpawnInfo()->enemiesSpawnInfo) {
    const auto found = table.find(entry.idEnemy_);
    // An enemy without a row, or with a null one, gets no stats; an enemy named by several entries
    // is stored once.
    if (found != table.end() && found->second)
      unitInfoList.try_emplace(found->first, found->second);
  }
}
