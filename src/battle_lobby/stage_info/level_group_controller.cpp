// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/stage_info/level_group_controller.h"

#include "battle_lobby/lobby/battle_lobby_scene_manager.h"
#include "battle_lobby/lobby/clear_ticket.h"
#include "framework/catalogue/stage_state_master.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/ui/button_helpers.h"
#include "platform/engine/binder.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_toggle.h"

namespace {

// Sets up the difficulty choice when the lobby opens and passes every later choice on to the
// lobby. Start locks what is out of reach, stores the opening difficulty and schedules
// InvokeSetting, which turns on the matching toggle. That choice and the player's own presses go
// through OnToggle, which updates the marker, the ticket cost and the lobby. The flag
// bInvokeSettingCompelte holds back the reward request until the opening toggle has been set.
constexpr float kSettingDelay = 0.1f;

// Difficulties count from one and the lists from zero, so 1 gives index 0 and 3 gives index 2. A
// value of zero would wrap round to a huge index, which at() answers with an exception.
size_t IndexOf(Define::BattleDifficulty difficulty) {
  return static_cast<size_t>(difficulty) - 1;
}

Define::BattleDifficulty HighestCleared() {
  return UserInfoManager::Instance().GetStageClearInfo(
      GlobalSceneDataManager::Instance().selectStage);
}

}  // namespace

void LevelGroupController::Start() {
  difficultySelected = defaultDifficulty;
  LockUnlessOpen(Difficulty::HARD);
  LockUnlessOpen(Difficulty::VERY_HARD);
  // The lobby opens at the highest difficulty cleared, at least normal, whatever the way in chose,
  // a treasure's さがす included: the player picks another with its toggle.
  GlobalSceneDataManager::Instance().selectDifficulty =
      static_cast<int>(std::clamp(HighestCleared(), Difficulty::NORMAL, Difficulty::VERY_HARD));
  // OnToggle clears the markers for NORMAL only, so a lobby that opens at HARD relies on this to
  // begin with none showing.
  HideMarkers();
  CallAfter(kSettingDelay, "InvokeSetting", [this] { InvokeSetting(); });
}

// Needs both the difficulty one below cleared on this stage and the player level from the
// catalogue. For number 3, that is a highest clear of at least 2. An open button is left as the
// scene has it.
void LevelGroupController::LockUnlessOpen(Difficulty difficulty) {
  const int number = static_cast<int>(difficulty);
  const int stage = GlobalSceneDataManager::Instance().selectStage;
  const bool clearedBelow = static_cast<int>(HighestCleared()) >= number - 1;
  const int neededLevel = StageStateMaster::GetStagePlayerLevel(stage, number);
  if (clearedBelow && UserInfoManager::Instance().Level >= neededLevel) return;

  const Ref<SceneObject> button = difficultyButtonList.at(IndexOf(difficulty));
  button->Get<TapArea>()->SetEnabled(false);
  button->FindChild("lock")->SetActive(true);
}

void LevelGroupController::InvokeSetting() {
  const auto difficulty =
      static_cast<Difficulty>(GlobalSceneDataManager::Instance().selectDifficulty);
  // The stored choice is a plain number that is read again after the delay. One outside the range
  // would make IndexOf miss the list.
  const bool isKnown = difficulty >= Difficulty::NORMAL && difficulty <= Difficulty::VERY_HARD;
  // Turned on first, so that the toggle's own handler does not ask for the rewards as well.
  if (isKnown)
    difficultyButtonList.at(IndexOf(difficulty))->Get<ToggleButtonSetHelper>()->ForceClick();
  // Set even when the difficulty is unknown, so that later presses still ask for their rewards.
  bInvokeSettingCompelte = true;
  if (isKnown) OnToggle(difficulty);
}

void LevelGroupController::OnToggle(Difficulty difficulty) {
  // Only a toggle that is on counts as a choice; a handler called for one that is off changes
  // nothing.
  if (!ToggleAt(IndexOf(difficulty)).Value()) return;

  if (difficulty == Difficulty::NORMAL) HideMarkers();
  clearTicketDifficultObjectSet.at(IndexOf(difficulty))->SetActive(true);
  clearTicketCountLabel->SetText("x" + std::to_string(ClearTicketCost(difficulty)));
  difficultySelected = difficulty;

  BattleLobbySceneManager& lobby = BattleLobbySceneManager::Instance();
  lobby.BackgroundChangeByDifficult(static_cast<int>(difficultySelected));
  // Stored before the request below, which passes no difficulty itself.
  lobby.difficultyStage = difficultySelected;
  if (bInvokeSettingCompelte) lobby.RequestStageReward();
}

void LevelGroupController::HideMarkers() {
  for (const Ref<SceneObject>& marker : clearTicketDifficultObjectSet) marker->SetActive(false);
}

UIToggle& LevelGroupController::ToggleAt(size_t index) const {
  return *difficultyButtonList.at(index)->Get<ToggleButtonSetHelper>()->targetToggle;
}

// The first toggle that is on decides: the one at index 2 gives 3.
int LevelGroupController::GetSelectedDifficult() const {
  for (size_t index = 0; index < difficultyButtonList.size(); ++index) {
    if (ToggleAt(index).Value()) return static_cast<int>(index) + 1;
  }
  return static_cast<int>(Difficulty::NORMAL);
}

void LevelGroupController::EnableTouches(SceneObject& target) {
  target.Get<TapArea>()->SetEnabled(true);
}

void LevelGroupController::Bind(Binder& bind) {
  BIND_FIELD(difficultyButtonList);
  BIND_FIELD(clearTicketDifficultObjectSet);
  BIND_FIELD(clearTicketCountLabel);
  BIND_FIELD(defaultDifficulty);
  BIND_METHOD(OnNormal);
  BIND_METHOD(OnHard);
  BIND_METHOD(OnVeryHard);
}

REGISTER_COMPONENT(LevelGroupController);
