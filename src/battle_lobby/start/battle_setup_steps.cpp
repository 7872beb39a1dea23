// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/start/battle_setup_steps.h"

#include "battle/flow/battle_data_controller.h"
#include "battle/waves/enemies_spawn_info.h"
#include "framework/player/friend_team_data.h"
#include "framework/player/property_manager.h"
#include "framework/player/user_info_manager.h"

namespace BattleSetup {
namespace {

// Gathers the ids that a battle needs and files the server's answers in the current set-up.
// NeededUnitIds reads the waves and the helper's team back from BattleDataController, so both must
// be stored before it is called. EquippedUnitsRequest and StorePlayerUnits are the two ends of one
// exchange about the equipped team. StoreStartAnswer belongs to the end, when the server has
// accepted the battle.
void AddOnce(std::vector<int>& ids, int id) {
  if (std::ranges::count(ids, id) == 0) ids.push_back(id);
}

}  // namespace

void AddUnitIds(std::vector<int>& ids, const std::vector<UnitDataPtr>& team) {
  for (const UnitDataPtr& unit : team) {
    // Empty slots are null and give no id.
    if (unit) AddOnce(ids, unit->UnitId);
  }
}

std::vector<int> NeededUnitIds() {
  std::vector<int> ids;
  const BattleDataController& battle = BattleDataController::Instance();
  // The waves are dereferenced without a test. Enemies 7, 7, 9 and a team of 9 and 4 give 7, 9, 4.
  for (const auto& wave : battle.GetEnemiesSpawnInfo()->enemiesSpawnInfo)
    AddOnce(ids, wave.idEnemy_);
  AddUnitIds(ids, UserInfoManager::Instance().GetMyTeam()->GetMyTeamList());
  // Without a helper the pointer is null and the list ends with the player's own units.
  if (const auto& helper = battle.GetFriendTeamData()) AddUnitIds(ids, helper->GetTeamUnitList());
  return ids;
}

APIPlayerUnitReq EquippedUnitsRequest() {
  const UserInfoManager& user = UserInfoManager::Instance();
  APIPlayerUnitReq request;
  request.target_player_id = user.PlayerId;
  // Sends unique ids, not catalogue ids. With nobody equipped the list stays empty, which
  // ArenaSetup::Begin uses as its test.
  for (const UnitDataPtr& unit : user.GetMyTeam()->GetMyTeamList()) {
    if (unit) request.unit_unique_id_list.push_back(unit->UniqueID);
  }
  return request;
}

void StorePlayerUnits(const std::vector<rows::PlayerUnit>& units) {
  const TeamDataPtr equipped = UserInfoManager::Instance().GetMyTeam();
  // Starts with every slot null; a slot that no row matches stays so.
  BattleSettingData::Team team(PlayerTeamData::MAX_UNIT_SLOT);
  for (const rows::PlayerUnit& row : units) {
    const auto unit =
        std::make_shared<PlayerUnitData>(row.id, row.unit_id, row.exp, row.level, row.sc_count);
    for (int slot = 0; slot < PlayerTeamData::MAX_UNIT_SLOT; ++slot) {
      const UnitDataPtr member = equipped->GetUnit(slot);
      if (member && member->UnitId == row.unit_id) team[slot] = unit;
    }
  }
  BattleDataController::Instance().GetBattleSettingData()->SetPlayerUnitData(std::move(team));
}

void StoreStartAnswer(const rows::BattleStart& start) {
  const auto setting = BattleDataController::Instance().GetBattleSettingData();
  // The answer must hold one row of each kind: at() throws when the log, the upgrades or the
  // player is absent.
  setting->SetBattleToken(start.battle_log.at(0).battle_token);
  setting->SetUserStatus(UserStatusForBattle::From(start.upgrade_info.at(0)));

  PropertyManager::Instance().CoinSubtraction(0);
  UserInfoManager::Instance().TakeSeals(start.player.at(0));
  UserInfoManager::Instance().TakeCoins(start.player.at(0));
}

}  // namespace BattleSetup
