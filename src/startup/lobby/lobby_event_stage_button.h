// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/stage_records.h"
#include "platform/engine/component.h"

// Opens the list of running events. It is inert until that list has arrived.
class LobbyEventStageButton : public Component {
 public:
  // Opens the list in a moment, and blocks input until then.
  void OpenDlg();
  void OnClick();
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  static Task HoldMask(Ref<LobbyEventStageButton> button);
  void ShowEvents(const APIEventStageAllRes& answer);

  Ref<SceneObject> newMark_;
  std::vector<APIEventStageAllRes::Field> itemList_;
  bool isResponsEventStageAll = false;  // OpenDlg is waiting
};
