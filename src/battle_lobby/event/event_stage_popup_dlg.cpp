// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/event/event_stage_popup_dlg.h"

#include "battle_lobby/event/event_stage_popup_item.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/core/time_scale_controller.h"
#include "framework/dialogs/dialog_manager.h"
#include "network/shared/string_message.h"
#include "platform/backend/backend.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_grid.h"

// Lists the events and takes the player from a row to that event's screen, after checking against
// the server's clock that it has not ended. The list is kept because a row reports only an id,
// which is looked up again on a click. Rows call back through WhileAlive wrappers, and an empty
// list shows a placeholder instead of rows.
void EventStagePopupDlg::Init(std::vector<APIEventStageAllRes::Field> itemList) {
  eventList = std::move(itemList);
  for (const auto& event : eventList) {
    const auto row = Instantiate(itemPrefab_, &grid_->Owner())->Get<EventStagePopupItem>();
    row->InitItem(event);
    row->OnDetailButton_ = WhileAlive([this](int id) { StartTask(OnEventStageDetail(id)); });
    row->OnSiteButton_ = WhileAlive(&EventStagePopupDlg::OnEventStageSite);
  }
  if (eventList.empty()) Instantiate(emptyPrefab_, &grid_->Owner());
  grid_->Reposition();
}

Task EventStagePopupDlg::OnEventStageDetail(int id) {
  // Asks the server, so that a wrong clock on the device does not decide whether the event is
  // open. If that fails, the dialog just stays open.
  const auto now = co_await backend::ReadServerTime();
  if (!now) co_return CLog::Log(now.Failure().message);
  const auto event = std::ranges::find(eventList, id, &rows::OpenEventStage::event_id);
  // Tested after the wait, since the dialog may have begun to close while the answer was on its
  // way.
  if (event == eventList.end() || bCloseFlag_) co_return;

  // Strictly later, so an event is still open at the very moment of its end.
  if (*now > DateTime::Parse(event->event_end_at)) {
    DialogManager::Instance().AddDialog("DefaultOk", Define::StringMessage::OUT_OF_TERM_EVENT_STAGE,
                                        MessageBoxCallback);
    co_return;
  }
  // Stored before the scene loads, because EventStageMainPanel reads it in its Start.
  GlobalSceneDataManager::Instance().selectEventId_ = id;
  Close(false);
  SceneManager::Instance().LoadScene(Define::SceneIndex::EVENT_STAGE_SCENE, false);
}

void EventStagePopupDlg::OnEventStageSite(int id) {
  GlobalSceneDataManager::Instance().selectEventId_ = id;
}

// By name, so that the list under the message stays open.
void EventStagePopupDlg::MessageBoxCallback(const std::string& buttonId) {
  if (buttonId != "Ok") return;
  DialogManager::Instance().CloseDialog("DefaultOk", true);
  TimeScaleController::ForceSetTimeScale(1);
}

void EventStagePopupDlg::Bind(Binder& bind) {
  // The base class binds its own members; without this call they would be left out.
  DialogBase::Bind(bind);
  BIND_FIELD(itemPrefab_);
  BIND_FIELD(emptyPrefab_);
  BIND_FIELD(grid_);
}

REGISTER_COMPONENT(EventStagePopupDlg);
