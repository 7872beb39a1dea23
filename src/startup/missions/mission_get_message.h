// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"

// Announces the reward of one mission.
class MissionGetMessage : public DialogBase {
 public:
  void SetMissionGetMessage(const std::string& msg) { SetComment(msg); }

 private:
  void Start() override;
};
