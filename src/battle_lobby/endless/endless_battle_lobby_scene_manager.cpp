// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/endless/endless_battle_lobby_scene_manager.h"

#include "battle/flow/battle_setting_data.h"
#include "battle_lobby/endless/endless_battle_start_button.h"
#include "battle_lobby/helpers/helper_scroll_panel.h"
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

// Leads the player from the rankings through the choice of a helper to the battle's loading scene.
// A start runs one chain behind the screen mask: begin the set-up, load the helper's team, the
// waves and the units, and last report the start to the server. The first step that fails ends the
// chain and gives the screen back. The helper's id and picture are kept between the choice and the
// start.
constexpr int kEndlessStage = 29;
constexpr int kInfinityId = 1;
constexpr int kHelperRestSeconds = 86400;
constexpr float kSendOffSeconds = 1;

backend::Call<APIInfinityJsonRes> RequestWaves() {
  APIInfinityJsonReq request;
  request.infinity_id = kInfinityId;
  return NetworkProcesser::Request<APIInfinityJsonRes>(APICommand::INFINITY_BATTLE_JSON, request);
}

}  // namespace

void EndlessBattleLobbySceneManager::OnAwake() {
  // Set before Start switches the panel on, so the panel already knows its manager when it is
  // shown.
  helperPanel->helperTeamManager_ = this;
}

void EndlessBattleLobbySceneManager::Start() {
  ShowFirstSet(true);
  helperPanel->Owner().SetActive(true);
}

// The two sets are always switched in opposite directions, so one step's objects replace the
// other's.
void EndlessBattleLobbySceneManager::ShowFirstSet(bool first) {
  for (const Ref<SceneObject>& object : firstPanelSet) object->SetActive(first);
  for (const Ref<SceneObject>& object : secondPanelSet) object->SetActive(!first);
}

void EndlessBattleLobbySceneManager::OnBackButton() {
  // The first object of the first set stands for the whole step, so that set needs at least one
  // object; at() throws on an empty one.
  if (firstPanelSet.at(0)->IsActive()) {
    SceneManager::Instance().LoadScene(Define::SceneIndex::LOBBY_SCENE);
  } else {
    ShowFirstSet(true);
  }
}

void EndlessBattleLobbySceneManager::SetHelperPlayerId(const std::string& playerId,
                                                       PicturePtr profileTexture) {
  // Id and picture change together, so that a picture never stays behind for another helper.
  selectFriendId = playerId;
  selectFriendTexture = std::move(profileTexture);
}

bool EndlessBattleLobbySceneManager::IsStageGameAble() const {
  return UserInfoManager::Instance().RaidHeart > 0;
}

void EndlessBattleLobbySceneManager::StartGame() {
  if (!IsStageGameAble()) {
    DialogManager::Instance().AddDialog("DefaultOk", Define::StringMessage::NOT_ENOUGH_RAID_HEART);
    return;
  }
  StartTask(RunStartChain());
}

// The mask keeps the helper and the team as they are until the battle has begun.
Task EndlessBattleLobbySceneManager::RunStartChain() {
  SceneManager::Instance().ActivateMask();
  if (!co_await FillSetUp()) {
    SceneManager::Instance().DeactivateMask();
    // The click raised this flag, and while it is up the button ignores clicks. After a failure it
    // has to come down with the mask, or the player could not try again. On success both stay as
    // they are until the scene changes.
    battleStartButton->bGameStart = false;
    co_return;
  }
  battleStartButton->StartAnimation();
  backButton->SetActive(false);
  // Leaves the button's flourish a second on screen before the scene is replaced.
  co_await WaitSeconds(kSendOffSeconds);
  InvokeBattleLoadingScene();
}

TaskOf<bool> EndlessBattleLobbySceneManager::FillSetUp() {
  if (!ArenaSetup::Begin(Define::BattleType::INFINITY_BATTLE)) co_return false;
  GlobalSceneDataManager::Instance().selectStage = kEndlessStage;

  if (!co_await LoadHelperTeam()) co_return false;
  if (!co_await ArenaSetup::LoadWaves(RequestWaves())) co_return false;
  // NeededUnitIds() is evaluated here, with the helper's team and the waves already loaded. Moved
  // further up, it would be asked before they are there.
  if (!co_await ArenaSetup::LoadUnits(BattleSetup::NeededUnitIds())) co_return false;
  // Last, so that a failed load ends the chain before the server is told of a start.
  co_return co_await SendStart();
}

void EndlessBattleLobbySceneManager::MarkHelperUsed() const {
  UserInfoManager& user = UserInfoManager::Instance();
  if (const FriendInfoPtr helper = user.GetFriendInfo(selectFriendId)) {
    // A full day, 24 times 3600 seconds. A helper who is not among the friends has no such record,
    // and only the helper list changes.
    helper->helpRemainSec_ = kHelperRestSeconds;
  }
  std::vector<HelperInfoPtr> sideKicks = user.GetHelperList();
  // Works on a copy of the list and compares pointers, so the very entry that was selected goes,
  // not another with the same contents.
  std::erase(sideKicks, GlobalSceneDataManager::Instance().selectHelperInfo);
  user.SetHelperList(std::move(sideKicks));
}

TaskOf<bool> EndlessBattleLobbySceneManager::LoadHelperTeam() {
  if (selectFriendId.empty()) {
    // Playing without a helper counts as success. The null still has to be stored, so that no team
    // from an earlier set-up remains.
    ArenaSetup::Current().SetFriendTeamData(nullptr);
    co_return true;
  }
  MarkHelperUsed();
  const auto team = co_await ArenaSetup::RequestTeamOf(selectFriendId);
  if (!team) co_return false;
  ArenaSetup::Current().SetFriendTeamData(
      std::make_shared<FriendTeamData>(selectFriendId, team->field, selectFriendTexture));
  co_return true;
}

TaskOf<bool> EndlessBattleLobbySceneManager::SendStart() {
  APIInfinityBattleStartReq request;
  request.player_team = UserInfoManager::Instance().GetMyTeam()->teamId;
  // Goes out empty when the player chose no helper.
  request.select_friend_id = selectFriendId;
  const auto answer = co_await NetworkProcesser::Request<APIInfinityBattleStartRes>(
      APICommand::INFINITY_BATTLE_START, request);
  if (!answer) co_return false;
  // Relies on a successful answer having at least one row; at() throws otherwise.
  BattleSetup::StoreStartAnswer(answer->field.at(0));
  co_return true;
}

void EndlessBattleLobbySceneManager::InvokeBattleLoadingScene() {
  SceneManager::Instance().LoadScene(Define::SceneIndex::BATTLE_LOADING_SCENE);
}

void EndlessBattleLobbySceneManager::CallbackRaidHeartPanel(const std::string& buttonId) {
  // Other buttons leave the player in the lobby.
  if (buttonId == "Yes") OpenShop(ShopTab::HEART);
}

void EndlessBattleLobbySceneManager::Bind(Binder& bind) {
  BIND_FIELD(firstPanelSet);
  BIND_FIELD(secondPanelSet);
  BIND_FIELD(helperPanel);
  BIND_FIELD(battleStartButton);
  BIND_FIELD(backButton);
  BIND_METHOD(NextStepButton);
  BIND_METHOD(OnBackButton);
}

REGISTER_COMPONENT(EndlessBattleLobbySceneManager);
