// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/start/arena_setup_steps.h"

#include "battle/flow/battle_data_controller.h"
#include "battle_lobby/start/battle_setup_steps.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/sound_manager.h"
#include "network/client/network_processer.h"
#include "network/shared/string_message.h"
#include "rules/content/unit_function.h"

namespace ArenaSetup {
namespace {

// The rows come in the order of the inventory, not of the slots.
BattleSettingData::Team PlaceInSlots(const std::vector<rows::PlayerUnit>& units) {
  // One entry for each slot, null until filled. A team with units in slots 0 and 2 keeps its null
  // at 1, so positions survive.
  BattleSettingData::Team team(PlayerTeamData::MAX_UNIT_SLOT);
  for (int slot = 0; slot < PlayerTeamData::MAX_UNIT_SLOT; ++slot) {
    const UnitDataPtr member = UserInfoManager::Instance().GetMyTeam()->GetUnit(slot);
    if (!member) continue;
    // Matched by the unique id, so two copies of the same unit each get their own level and
    // experience.
    const auto row = std::ranges::find(units, member->UniqueID, &rows::PlayerUnit::id);
    // A member that the answer lacks leaves its slot empty and does not fail the step.
    if (row == units.end()) continue;
    team[slot] = std::make_shared<PlayerUnitData>(row->id, row->unit_id, row->exp, row->level,
                                                  row->sc_count);
  }
  return team;
}

}  // namespace

// The team is tested before anything is changed, so a refusal leaves the battle type and any
// earlier set-up as they were.
bool Begin(Define::BattleType type) {
  if (BattleSetup::EquippedUnitsRequest().unit_unique_id_list.empty()) {
    DialogManager::Instance().AddDialog("DefaultOk", Define::StringMessage::CURRENT_TEAM_UNIT_ZERO);
    return false;
  }
  GlobalSceneDataManager::Instance().currentBattleType = type;
  // Has to come before LoadWaves and LoadUnits, which write into the set-up made here.
  BattleDataController::Instance().CreateBattleSettingData(type);
  SoundManager::Instance().PlayEffect(SoundManager::BATTLE_START);
  return true;
}

// Dereferences whatever set-up the controller holds, so call it only after Begin has given true.
BattleSettingData& Current() {
  return *BattleDataController::Instance().GetBattleSettingData();
}

backend::Call<APICurrentTeamUnitRes> RequestTeamOf(const std::string& playerId) {
  APICurrentTeamUnitReq request;
  request.target_player_id = playerId;
  return NetworkProcesser::Request<APICurrentTeamUnitRes>(APICommand::CURRENT_TEAM_UNIT, request);
}

// The caller builds the request, so each mode can take its waves from a source of its own.
TaskOf<bool> LoadWaves(backend::Call<RowsResponse<rows::BattleJson>> request) {
  const auto answer = co_await request;
  if (!answer) co_return false;

  std::optional<EnemiesSpawnInfo> waves;
  // Only the first row is read. An answer without rows and a text that cannot be read both leave
  // waves unset and end in the same dialog.
  if (!answer->field.empty()) waves = json::TryRead<EnemiesSpawnInfo>(answer->field[0].battle_json);
  if (!waves) {
    DialogManager::Instance().AddDialog("DefaultOk", BattleSetup::kNoWavesMessage);
    co_return false;
  }
  Current().SetEnemiesSpawnInfo(*waves);
  co_return true;
}

TaskOf<bool> LoadUnits(std::vector<int> unitIds) {
  APIUnitReq request;
  request.unit_id_list = std::move(unitIds);
  const auto masters =
      co_await NetworkProcesser::Request<APIUnitRes>(APICommand::UNIT, request, UnitFunction::unit);
  if (!masters) co_return false;
  // Stored before the second request is sent. If that one fails, these rows stay in the set-up,
  // which is complete only when this step gives true.
  Current().SetUnitMasterData(masters->field);

  const auto owned = co_await NetworkProcesser::Request<APIPlayerUnitRes>(
      APICommand::PLAYER_UNIT, BattleSetup::EquippedUnitsRequest(), UnitFunction::player_unit);
  if (!owned) co_return false;
  Current().SetPlayerUnitData(PlaceInSlots(owned->field));
  co_return true;
}

}  // namespace ArenaSetup
