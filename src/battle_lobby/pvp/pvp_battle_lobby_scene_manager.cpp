// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/pvp/pvp_battle_lobby_scene_manager.h"

#include "battle/flow/battle_setting_data.h"
#include "battle_lobby/pvp/battle_button_animation_controller.h"
#include "battle_lobby/start/arena_setup_steps.h"
#include "battle_lobby/start/battle_setup_steps.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/open_shop.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/arena_records.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"

namespace {

constexpr int kArenaStage = 1;
constexpr int kPvpId = 1;

// The opponent's leader is the last unit that looks like their profile picture.
void StoreOpponentTeam(const std::string& opponentId, const std::vector<rows::TeamUnit>& units) {
  // An opponent who is not in the local friend list gives null; the team is still stored, but no
  // leader slot is set.
  const FriendInfoPtr opponent = UserInfoManager::Instance().GetFriendInfo(opponentId);
  BattleSettingData::Team team;
  for (const rows::TeamUnit& row : units) {
    if (opponent && row.unit_id == opponent->profileUnitId_) {
      // The size before the push is the slot this unit is about to take. If units 0 and 2 both
      // match, slot 2 overwrites slot 0.
      ArenaSetup::Current().SetFriendBattleLeaderSlotindex(static_cast<int>(team.size()));
    }
    team.push_back(std::make_shared<PlayerUnitData>(0, row.unit_id, 0, row.level, row.sc_count));
  }
  // Short teams are padded with null units up to the full number of slots, so readers must expect
  // nulls. A longer team is not cut.
  if (std::ssize(team) < PlayerTeamData::MAX_UNIT_SLOT) team.resize(PlayerTeamData::MAX_UNIT_SLOT);
  ArenaSetup::Current().SetFriendBattleUnitDataList(std::move(team));
}

backend::Call<APIPvpJsonRes> RequestArena() {
  APIPvpJsonReq request;
  request.pvp_id = kPvpId;
  return NetworkProcesser::Request<APIPvpJsonRes>(APICommand::PVP_BATTLE_JSON, request);
}

// The opponent sends the enemies, so the waves' units are not needed.
std::vector<int> BothTeamsUnitIds() {
  std::vector<int> ids;
  // The opponent's half comes from the set-up, so StoreOpponentTeam must have run before this.
  BattleSetup::AddUnitIds(ids, UserInfoManager::Instance().GetMyTeam()->GetMyTeamList());
  BattleSetup::AddUnitIds(ids, ArenaSetup::Current().GetFriendBattleUnitDataList());
  return ids;
}

void StoreStartAnswer(const rows::PvpBattleStart& start) {
  BattleSettingData& setUp = ArenaSetup::Current();
  // The answer must hold a first upgrade row with both sides filled in, and a first battle log for
  // the token.
  const rows::BothUpgrades& upgrades = start.upgrade_info.at(0);
  setUp.SetBattleToken(start.battle_log.at(0).battle_token);
  // The opponent lives in the separate friend battle fields, so the ordinary friend team is
  // cleared.
  setUp.SetFriendTeamData(nullptr);
  setUp.SetUserStatus(UserStatusForBattle::From(upgrades.player.value()));
  setUp.SetFriendBattleUserStatus(UserStatusForBattle::From(upgrades.enemy.value()));
  setUp.SetFriendBattleTreasureInfo(start.enemy_treasure_info);
}

TaskOf<bool> SendStart(std::string opponentId) {
  APIPvpBattleStartReq request;
  request.player_team = UserInfoManager::Instance().GetMyTeam()->teamId;
  request.target_id = opponentId;
  const auto answer = co_await NetworkProcesser::Request<APIPvpBattleStartRes>(
      APICommand::PVP_BATTLE_START, request);
  if (!answer) co_return false;
  StoreStartAnswer(answer->field.at(0));
  co_return true;
}

// The id is taken by value because the coroutine outlives the call. All the steps then use the
// same opponent, even if the lobby's choice changes during a wait.
TaskOf<bool> FillSetUp(std::string opponentId) {
  // Begin comes first, as the later steps write into the current set-up. The start request goes
  // last, so a team, wave or unit that fails to load ends the attempt before the server is asked
  // to start a battle.
  if (!ArenaSetup::Begin(Define::BattleType::FRIEND_BATTLE)) co_return false;
  const auto team = co_await ArenaSetup::RequestTeamOf(opponentId);
  if (!team) co_return false;
  StoreOpponentTeam(opponentId, team->field);
  GlobalSceneDataManager::Instance().selectStage = kArenaStage;

  if (!co_await ArenaSetup::LoadWaves(RequestArena())) co_return false;
  if (!co_await ArenaSetup::LoadUnits(BothTeamsUnitIds())) co_return false;
  co_return co_await SendStart(opponentId);
}

}  // namespace

void PvpBattleLobbySceneManager::SetPvpBattleTeamPlayer(const std::string& id, PicturePtr) {
  selectBattlePlayerId = id;
  // The button's OnClick tests this enabled state, so the sparks play only when an opponent is
  // chosen.
  battleStartButton->SetEnabled(!id.empty());
}

void PvpBattleLobbySceneManager::StartGame() {
  if (starting_) return;
  if (UserInfoManager::Instance().Heart <= 0) {
    DialogManager::Instance().AddDialog("DefaultOk", Define::StringMessage::NOT_ENOUGH_HEART);
  } else if (selectBattlePlayerId.empty()) {
    DialogManager::Instance().AddDialog("DefaultOk", Define::StringMessage::REQUIRE_FRIEND_SELECT);
  } else {
    StartTask(RunStartChain());
  }
}

Task PvpBattleLobbySceneManager::RunStartChain() {
  // The flag is set before the first wait, so a second press cannot begin another chain. After
  // success the flag and the mask stay on, because the scene is about to change; only a failure
  // resets them.
  starting_ = true;
  SceneManager::Instance().ActivateMask();
  if (co_await FillSetUp(selectBattlePlayerId)) {
    SceneManager::Instance().LoadScene(Define::SceneIndex::BATTLE_LOADING_SCENE);
  } else {
    starting_ = false;
    SceneManager::Instance().DeactivateMask();
  }
}

void PvpBattleLobbySceneManager::CallbackHeartPanel(const std::string& buttonId) {
  if (buttonId == "Yes") OpenShop(ShopTab::HEART);
}

void PvpBattleLobbySceneManager::Bind(Binder& bind) {
  BIND_FIELD(battleStartButton);
  BIND_METHOD(StartGame);
}

REGISTER_COMPONENT(PvpBattleLobbySceneManager);
