// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "framework/player/player_unit_data.h"
#include "platform/engine/asset.h"

class UIGrid;

// Shows the units that have grown by copies of themselves, one row each.
class PowerUpResultDlg : public DialogBase {
 public:
  void CreatePanel(const std::vector<UnitDataPtr>& UnitData);
  // Either way of leaving reports once, so that the flow behind the dialog goes on. A tap on the
  // rows also puts away the power-up scene's animation, where there is one.
  void OnPanelTouch();
  void OnClose();
  void Bind(Binder& bind) override;

 private:
  TemplatePtr PowerupResultPrefab;
  Ref<UIGrid> inventoryGrid;
};
