// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "network/records/stage_records.h"
#include "platform/engine/asset.h"

class UIGrid;

// The dialog "EventStagePopupDlg", which lists the running events.
class EventStagePopupDlg : public DialogBase {
 public:
  void Init(std::vector<APIEventStageAllRes::Field> itemList);
  // Moves to the event's steps, unless it has ended since the list was fetched.
  Task OnEventStageDetail(int id);
  void OnEventStageSite(int id);
  void Bind(Binder& bind) override;

 private:
  static void MessageBoxCallback(const std::string& buttonId);

  TemplatePtr itemPrefab_;
  TemplatePtr emptyPrefab_;
  Ref<UIGrid> grid_;
  std::vector<APIEventStageAllRes::Field> eventList;
};
