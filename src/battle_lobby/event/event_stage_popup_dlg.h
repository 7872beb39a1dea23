#pragma once

#include "framework/dialogs/dialog_base.h"
#include "network/records/stage_records.h"

// The dialog "EventStagePopupDlg", which lists the running events.
class EventStagePopupDlg : public DialogBase {
 public:
  void Init(std::vector<APIEventStageAllRes::Field> itemList) { itemList_ = std::move(itemList); }

 private:
  std::vector<APIEventStageAllRes::Field> itemList_;
};
