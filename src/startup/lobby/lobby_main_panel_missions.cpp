// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/records/api_command.h"
#include "network/records/mission_records.h"
#include "platform/engine/clog.h"
#include "rules/content/mission_function.h"
#include "startup/lobby/lobby_main_panel.h"
#include "startup/lobby/lobby_request.h"
#include "startup/missions/mission_beginner_manager.h"

namespace {

// Loads the mission lists and sets the new icons and completion flags from them. The daily, weekly
// and normal lists are requested one after another, and TakeMissions decides after each answer
// whether the chain goes on. The beginner list is requested on its own and affects only its own
// button.
void ShowNewIcon(const Ref<SceneObject>& button, bool show) {
  if (button) button->FindChild("newIcon")->SetActive(show);
}

// False for a failed answer as well as an empty one; only the empty one is logged here.
bool HasRows(const auto& answer) {
  if (answer && answer->field.empty()) CLog::Warning("The mission list is empty");
  return answer && !answer->field.empty();
}

}  // namespace

void LobbyMainPanel::SetMissionMark(MissionAllCompleted kind, bool waiting) {
  // Each kind keeps its own entry, so clearing the daily mark leaves the icon lit while the weekly
  // one is set. Passing NONE as not waiting clears no other kind; it just refreshes the icon.
  missionMark[kind] = waiting;
  ShowNewIcon(missionButton,
              std::ranges::any_of(missionMark, [](const auto& mark) { return mark.second; }));
}

void LobbyMainPanel::TurnOnNewIconBeginner() {
  ShowNewIcon(missionBeginnerButton, true);
}

void LobbyMainPanel::TurnOffNewIconBeginner() {
  ShowNewIcon(missionBeginnerButton, false);
}

void LobbyMainPanel::CheckAllMissionCompleted() {
  UserInfoManager& user = UserInfoManager::Instance();
  if (user.MissionDailyCompleted && user.MissionWeeklyCompleted && user.MissionNormalCompleted) {
    user.MissionAllCompleted = true;
  }
}

// Says whether the chain goes on.
template <class Answer>
bool LobbyMainPanel::TakeMissions(const Answer& answer, MissionAllCompleted kind, bool& completed) {
  // Leaves the marks and the completed flag untouched when there are no rows. Without this test,
  // all_of over an empty list would be true and report the missions as completed.
  if (!HasRows(answer)) return false;
  const bool waiting = std::ranges::any_of(answer->field, &rows::MissionProgress::IsReady);
  SetMissionMark(kind, waiting);
  // Gathers over the whole chain: a daily reward keeps this true even if the weekly list has none.
  newMissionRewardFound |= waiting;
  // Writes through the reference into UserInfoManager. A single row not yet received makes it
  // false.
  completed = std::ranges::all_of(answer->field, &rows::MissionProgress::received);
  // The answer's results are recorded even after the panel is destroyed, but no further list is
  // requested then.
  return !IsDestroyed();
}

void LobbyMainPanel::LoadDailyMissionList() {
  RequestQuietly<APIMissionDailyRes>(APICommand::MISSION_DAILY, MissionFunction::mission_daily)
      .Then(Callback([this](const auto& answer) {
        bool& completed = UserInfoManager::Instance().MissionDailyCompleted;
        if (TakeMissions(answer, MissionAllCompleted::DAILY, completed)) LoadWeeklyMissionList();
      }));
}

void LobbyMainPanel::LoadWeeklyMissionList() {
  RequestQuietly<APIMissionWeeklyRes>(APICommand::MISSION_WEEKLY, MissionFunction::mission_weekly)
      .Then(Callback([this](const auto& answer) {
        bool& completed = UserInfoManager::Instance().MissionWeeklyCompleted;
        if (TakeMissions(answer, MissionAllCompleted::WEEKLY, completed)) LoadNormalMissionList();
      }));
}

void LobbyMainPanel::LoadNormalMissionList() {
  RequestQuietly<APIMissionCommonRes>(APICommand::MISSION_COMMON, MissionFunction::mission_common)
      .Then(Callback([this](const auto& answer) {
        bool& completed = UserInfoManager::Instance().MissionNormalCompleted;
        if (!TakeMissions(answer, MissionAllCompleted::NORMAL, completed)) return;
        if (!newMissionRewardFound) CLog::Log("No new mission reward found");
        // Runs only at the end of the chain, when the daily and weekly flags have been refreshed
        // too.
        CheckAllMissionCompleted();
      }));
}

// Uses WhileAlive because the answer only lights an icon, which has no use once the lobby is gone.
void LobbyMainPanel::LoadBeginnerMissionList() {
  RequestQuietly<APIMissionBeginnerRes>(APICommand::MISSION_BEGINNER,
                                        MissionFunction::mission_beginner)
      .Then(WhileAlive([this](const auto& answer) {
        if (!HasRows(answer)) return;
        if (std::ranges::any_of(answer->field, &rows::MissionProgress::IsReady))
          TurnOnNewIconBeginner();
      }));
}

void LobbyMainPanel::ReplaceMissionPopupToCompleted() {
  // An open popup is removed before its replacement appears. If none is found, the replacement
  // opens all the same.
  if (const Ref<SceneObject> popup = Scene::Find("MissionPopupPanel(Clone)")) popup->Destroy();
  DialogManager::Instance().AddDialog("MissionPopupAllCompleted", "", {}, Dialog::BLACK_MASK);
}

void LobbyMainPanel::OnMissionClick() {
  DialogManager::Instance().AddDialog("MissionPopupPanel", "", {}, Dialog::BLACK_MASK);
}

void LobbyMainPanel::OnBeginnerMissionClick() {
  DialogManager::Instance().AddDialog("MissionBeginner", "",
                                      WhileAlive(&LobbyMainPanel::TurnOffBeginnerMission),
                                      Dialog::BLACK_MASK);
}

// Runs as the beginner dialog's callback, whichever button was pressed. A true result from
// CheckShowButton hides the lobby's button; a false one leaves it as it is.
void LobbyMainPanel::TurnOffBeginnerMission(const std::string&) {
  if (MissionBeginnerManager::Instance().CheckShowButton()) {
    missionBeginnerButton->SetActive(false);
  }
}
