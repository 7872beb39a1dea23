// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/lobby/battle_lobby_scene_manager.h"

#include "battle_lobby/helpers/helper_rest.h"
#include "battle_lobby/helpers/helper_scroll_panel.h"
#include "battle_lobby/stage_info/help_items.h"
#include "battle_lobby/stage_info/level_group_controller.h"
#include "battle_lobby/stage_info/stage_info_panel.h"
#include "battle_lobby/start/battle_start_button.h"
#include "battle_lobby/team/edit_player_team_for_battle_lobby.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/profile_fill.h"
#include "framework/player/property_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/api_command.h"
#include "network/records/friend_records.h"
#include "network/records/stage_records.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/engine/resources.h"
#include "platform/text/format.h"
#include "platform/ui/ui_center_on_child.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_texture.h"
#include "rules/content/event_function.h"
#include "rules/content/friend_function.h"

namespace {

using Define::BattleType;

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

// The callback holds no reference to the scene manager, so an answer that comes after the lobby
// has closed can still be stored. A failed request leaves the friend list as it was.
void RefreshFriendList() {
  NetworkProcesser::Request<APIFriendAllRes>(APICommand::FRIEND_ALL, APIFriendAllReq{},
                                             FriendFunction::friend_all, {.showLoading = false})
      .Then([](const auto& answer) {
        if (!answer) return;
        ProfileFill::Friends(*answer);
      });
}

}  // namespace

void BattleLobbySceneManager::OnAwake() {
  // The helper panel is bound as optional, so a scene without one must get past this line. The
  // panel reports the chosen helper back through this pointer.
  if (helperPanel) helperPanel->helperTeamManager_ = this;

  GlobalSceneDataManager& chosen = GlobalSceneDataManager::Instance();
  const auto cleared =
      static_cast<int>(UserInfoManager::Instance().GetStageClearInfo(chosen.selectStage));
  // A difficulty stays selected only if the one just below it has been cleared. With 1 cleared, a
  // selected 2 gives 1 < 1 and is kept, while a selected 3 gives 1 < 2 and falls back to NORMAL.
  // The result is written to the shared data as well, because ShowLayout takes the backdrop from
  // there.
  if (cleared < chosen.selectDifficulty - 1) {
    chosen.selectDifficulty = static_cast<int>(Define::BattleDifficulty::NORMAL);
  }
  difficultyStage = static_cast<Define::BattleDifficulty>(chosen.selectDifficulty);

  // The chain answers through these three callbacks, so they are set before StartGame can run it.
  // The last one enters StartGame again, this time as a free battle.
  startChain_ = Owner().Add<BattleStartChain>();
  startChain_->onAccepted = [this] { OnStartAccepted(); };
  startChain_->onStopped = [this](BattleStartChain::Stop reason) { OnStartStopped(reason); };
  startChain_->onStaminaGranted = [this] { StartGame(true); };

  RefreshFriendList();
}

void BattleLobbySceneManager::Start() {
  Resources().UnloadUnused();
  // All three layouts are hidden first, since ShowLayout only turns on the one that fits the
  // battle type and hides none of the others.
  for (const auto& layout : {stageObjectList, raidObjectList, eventStageObjectList})
    SetAllActive(layout, false);
  // The helper is cleared both here and in the shared scene data, so that neither keeps a choice
  // from before this lobby.
  SetEmptyHelper();
  GlobalSceneDataManager::Instance().selectHelperInfo = nullptr;
  ShowLayout();
}

// The backdrops are large, and the next scene has its own.
void BattleLobbySceneManager::OnDestroy() {
  // The picture is released before the unload, because one that is still held would count as in
  // use and stay in memory.
  if (bgTexture) bgTexture->picture = nullptr;
  Resources().UnloadUnused();
}

void BattleLobbySceneManager::ShowLayout() {
  const GlobalSceneDataManager& chosen = GlobalSceneDataManager::Instance();
  // The battle type must be set before the lobby starts. With a type other than these three, every
  // layout stays hidden and the backdrop stays unchanged.
  if (chosen.currentBattleType == BattleType::STAGE) {
    stageLabel->SetText(std::to_string(chosen.selectStage));
    BackgroundChangeByDifficult(chosen.selectDifficulty);
    SetAllActive(stageObjectList, true);
  } else if (chosen.currentBattleType == BattleType::RAID) {
    SetAllActive({RaidButton, EventButton, BoosterButton}, false);
    SetAllActive(raidObjectList, true);
    SetBackground("bg_raid_lobby");
  } else if (chosen.currentBattleType == BattleType::EVENT) {
    SetAllActive({RaidButton, EventButton, BoosterButton}, false);
    SetAllActive(eventStageObjectList, true);
    SetBackground("event_bg");
    PropertyManager::Instance().ChangeHeart(PropertyManager::HEART);
    StartTask(RequestEventStageReward());
  }
}

void BattleLobbySceneManager::SetBackground(const std::string& name) {
  // The map may enter without a difficulty, which has no picture.
  const PicturePtr picture = Resources().LoadPicture("Texture/UI_Background/" + name);
  // A name that loads nothing keeps the present backdrop instead of blanking it.
  if (picture) bgTexture->picture = picture;
}

void BattleLobbySceneManager::BackgroundChangeByDifficult(int difficult) {
  SetBackground(FormatText(Define::Constants::UI_BG_STAGE_FORMAT, difficult));
}

void BattleLobbySceneManager::RequestStageReward() {
  if (difficultyStage != Define::BattleDifficulty::NONE)
    stageInfoPanel->RequestStageReward(difficultyStage);
}

// The event and step are read before the wait, so the request keeps the values from the moment of
// the call. Without an answer the reward grid is left alone.
Task BattleLobbySceneManager::RequestEventStageReward() {
  APIEventStageRewardReq request;
  request.event_id = GlobalSceneDataManager::Instance().selectEventId_;
  request.step_id = GlobalSceneDataManager::Instance().selectEventStep_;
  const auto rewards = co_await NetworkProcesser::Request<APIEventStageRewardRes>(
      APICommand::EVENT_STAGE_REWARD, request, EventFunction::event_stage_reward);
  if (rewards) stageInfoPanel->InitRewardItemGrid(rewards->field);
}

void BattleLobbySceneManager::OnStageInfoHardClick() {
  DialogManager::Instance().AddDialog("StageInfoPanelHard", "", {}, Dialog::BLACK_MASK);
}

void BattleLobbySceneManager::OnStageInfoVeryHardClick() {
  DialogManager::Instance().AddDialog("StageInfoPanelVeryHard", "", {}, Dialog::BLACK_MASK);
}

void BattleLobbySceneManager::SetHelperPlayerId(const std::string& playerId,
                                                PicturePtr profileTexture) {
  selectFriendId = playerId;
  selectFriendTexture = std::move(profileTexture);
}

// Every help item has the same price, so only the number chosen counts: two cost twice kPrice, and
// none cost 0.
int BattleLobbySceneManager::GetSelectHelpItemPrice() const {
  return BattleLobbyHelpItem::kPrice * static_cast<int>(selectBattleHelpItemList_.size());
}

void BattleLobbySceneManager::DecreaseSelectHelpItem() {
  UserInfoManager& user = UserInfoManager::Instance();
  for (const int id : selectBattleHelpItemList_) {
    // The count is read anew for each id, so an id listed twice takes two items, and the check
    // keeps the count from falling below zero.
    if (user.GetItemCount(id) > 0) user.SetItemsUser(id, user.GetItemCount(id) - 1);
  }
}

// Each item is told to deselect itself; the list of chosen ids is not touched here.
void BattleLobbySceneManager::UnSelectedHelpItem() {
  for (const Ref<BattleLobbyHelpItem>& item :
       gridItems->GetAllInChildren<BattleLobbyHelpItem>(true))
    item->DeselectItem();
}

// Paging through the rows equips the team, and it stays equipped when the player turns to
// another tab, so the rows are checked whenever they have been made.
bool BattleLobbySceneManager::EquipShownTeam() {
  // With no row in the centre there is nothing to check or equip, so the team index stays as it is
  // and the caller may go on.
  if (!teamCenterGrid->CenteredObject()) return true;

  const auto row = teamCenterGrid->CenteredObject()->Get<EditPlayerTeamForBattleLobby>();
  if (row->IsAllUnitEmpty()) {
    DialogManager::Instance().AddDialog("DefaultOk", Define::StringMessage::CURRENT_TEAM_UNIT_ZERO);
    return false;
  }
  UserInfoManager::Instance().SetMyTeamIndex(row->teamIndex);
  return true;
}

void BattleLobbySceneManager::Leave(bool directHome) {
  // The fade is tested first, so a press during a scene change neither opens the dialog nor
  // changes the team. An empty team keeps the player in the lobby.
  if (SceneManager::Instance().IsFading() || !EquipShownTeam()) return;
  UserInfoManager::Instance().isDirectBackHome_ = directHome;
  const int previous = GlobalSceneDataManager::Instance().GetPreviousSceneLevel();
  SceneManager::Instance().LoadScene(static_cast<Define::SceneIndex>(previous));
}

bool BattleLobbySceneManager::IsStageGameAble() const {
  // The stamina is counted by battle type, so the answer holds only for the type chosen now.
  const BattleStamina stamina(GlobalSceneDataManager::Instance().currentBattleType);
  return stamina.Left() > 0 && !BattleStartChain::IsUnitBoxFull();
}

void BattleLobbySceneManager::StartGame(bool freeBattle) {
  // This exit comes before the chain runs, so OnStartStopped will not be called for it. The mask
  // and the buttons have to be released here, or the lobby would stay blocked.
  if (!EquipShownTeam()) {
    SceneManager::Instance().DeactivateMask();
    return FreeStartButtons();
  }
  // The difficulty is read again at the last moment, since the player may have changed it in the
  // level group after OnAwake set it.
  difficultyStage =
      static_cast<Define::BattleDifficulty>(levelGroupController->GetSelectedDifficult());
  startChain_->Run(
      {difficultyStage, selectFriendId, selectFriendTexture, selectBattleHelpItemList_},
      freeBattle);
}

// Both buttons are freed without asking which one was pressed, so the battle type does not matter
// here.
void BattleLobbySceneManager::FreeStartButtons() {
  battleStartButton->bGameStart = false;
  raidBattleStartButton->bGameStart = false;
}

// Every stop frees the start buttons, not only a team without units: after a failed step or a
// refused start the lobby stays on screen, and a button that ignored every press from then on
// would leave the player no way into the battle but to leave the lobby and come back.
void BattleLobbySceneManager::OnStartStopped(BattleStartChain::Stop reason) {
  FreeStartButtons();
  // Only a refused raid leaves for the main lobby; after any other reason the player can try again
  // from here.
  if (reason == BattleStartChain::Stop::kRaidRefused)
    SceneManager::Instance().LoadScene(Define::SceneIndex::LOBBY_SCENE);
}

void BattleLobbySceneManager::OnStartAccepted() {
  const bool isRaid = GlobalSceneDataManager::Instance().currentBattleType == BattleType::RAID;
  (isRaid ? raidBattleStartButton : battleStartButton)->StartAnimation();
  // The scene changes only after the send-off delay, so the ways to leave or to spend tickets are
  // hidden until then.
  SetAllActive({backButton, clearTicketButton}, false);
  CallAfter(BattleStartChain::kSendOffSeconds, "InvokeBattleLoadingScene",
            [this] { InvokeBattleLoadingScene(); });
}

void BattleLobbySceneManager::InvokeBattleLoadingScene() {
  // The helper's rest begins only once the start has been accepted, so a start that was stopped
  // does not use the helper up.
  HelperRest::Begin(selectFriendId);
  SceneManager::Instance().LoadScene(Define::SceneIndex::BATTLE_LOADING_SCENE, false);
}

void BattleLobbySceneManager::Bind(Binder& bind) {
  BIND_OPTIONAL(helperPanel);
  BIND_FIELD(stageInfoPanel);
  BIND_FIELD(levelGroupController);
  BIND_FIELD(battleStartButton);
  BIND_FIELD(raidBattleStartButton);
  BIND_FIELD(backButton);
  BIND_FIELD(clearTicketButton);
  BIND_FIELD(RaidButton);
  BIND_FIELD(EventButton);
  BIND_FIELD(BoosterButton);
  BIND_FIELD(stageObjectList);
  BIND_FIELD(raidObjectList);
  BIND_FIELD(eventStageObjectList);
  BIND_FIELD(stageLabel);
  BIND_FIELD(gridItems);
  BIND_FIELD(bgTexture);
  BIND_FIELD(teamCenterGrid);
  BIND_METHOD(OnBackButton);
  BIND_METHOD(OnDirectHomeButton);
  BIND_METHOD(OnStageInfoHardClick);
  BIND_METHOD(OnStageInfoVeryHardClick);
  // This handler and the rest of the clear-ticket flow are defined in clear_ticket.cpp.
  BIND_METHOD(OnClearTicketButton);
}

REGISTER_COMPONENT(BattleLobbySceneManager);
