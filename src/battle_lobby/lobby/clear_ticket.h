// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/shared/define.h"
#include "platform/engine/component.h"

class UIButton;

// The tickets that clearing a stage without a battle costs; 0 for no difficulty.
int ClearTicketCost(Define::BattleDifficulty difficulty);

// Wakes the clear-ticket button once the stage has been cleared at the chosen difficulty.
class ClearTicketButton : public Component {
 private:
  void Start() override;
  void Update() override;

  Ref<UIButton> button_;
};
