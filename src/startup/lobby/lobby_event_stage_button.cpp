// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/lobby/lobby_event_stage_button.h"

#include "battle_lobby/event/event_stage_popup_dlg.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/new_mark_manager.h"
#include "network/records/api_command.h"
#include "platform/engine/binder.h"
#include "platform/ui/tap_area.h"
#include "rules/content/stage_function.h"
#include "startup/lobby/lobby_request.h"

namespace {

// Requests the running events once, at creation, and keeps taps off until they arrive. ShowEvents
// stores the list that OnClick later hands to the dialog. OpenDlg reaches OnClick without a tap:
// it raises a flag, HoldMask renews the mask while the flag stays up, and the delayed click ends
// both.
constexpr float kOpenDelay = 1.3f;

}  // namespace

void LobbyEventStageButton::OnCreate() {
  Owner().GetOrAdd<TapArea>()->SetEnabled(false);
  RequestQuietly<APIEventStageAllRes>(APICommand::EVENT_STAGE_ALL, StageFunction::event_stage_all)
      .Then(WhileAlive([this](const auto& answer) {
        // A failed answer leaves the tap area off.
        if (answer) ShowEvents(*answer);
      }));
}

void LobbyEventStageButton::ShowEvents(const APIEventStageAllRes& answer) {
  itemList_ = answer.field;
  std::vector<std::string> ids;
  for (const auto& event : itemList_) ids.push_back(std::to_string(event.event_id));
  NewInfo& marks = NewMarks(NewMarkManager::EVENT);
  marks.KeepOnly(ids);
  newMark_->SetActive(marks.IsNew());
  Get<TapArea>()->SetEnabled(true);
}

// The map usually hides this button by now, so the scene's manager has to hold the mask up.
void LobbyEventStageButton::OpenDlg() {
  isResponsEventStageAll = true;
  SceneManager::Instance().StartTask(HoldMask(this));
  CallAfter(kOpenDelay, "OnClick", [this] { OnClick(); });
}

// Static, with the button passed as a Ref, because the task runs on the scene's manager and can
// outlast the button. The loop tests the Ref before it reads the flag, and so ends when the button
// is gone.
Task LobbyEventStageButton::HoldMask(Ref<LobbyEventStageButton> button) {
  while (button && button->isResponsEventStageAll) {
    SceneManager::Instance().ActivateMask();
    co_await NextFrame();
  }
}

void LobbyEventStageButton::OnClick() {
  const Ref<SceneObject> dialog =
      DialogManager::Instance().AddDialog("EventStagePopupDlg", "", {}, Dialog::BLACK_MASK);
  if (dialog) dialog->Get<EventStagePopupDlg>()->Init(itemList_);
  NewMarks(NewMarkManager::EVENT).IdentifyDataAll();
  newMark_->SetActive(false);
  // Were the flag left up, HoldMask would raise the mask again on the next frame.
  isResponsEventStageAll = false;
  SceneManager::Instance().DeactivateMask();
}

void LobbyEventStageButton::Bind(Binder& bind) {
  BIND_FIELD(newMark_);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(LobbyEventStageButton);
