// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/power_up_result_dlg.h"

#include "framework/core/screen_hooks.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_grid.h"

// Fills a grid with one instantiated row per unit and tells the dialog's callback "Close" when the
// player leaves. A touch on the panel ends in OnClose as well, so both ways out share one guard.
void PowerUpResultDlg::CreatePanel(const std::vector<UnitDataPtr>& UnitData) {
  for (const UnitDataPtr& unit : UnitData) {
    ScreenHooks::Get().showPowerUpResult(*Instantiate(PowerupResultPrefab, inventoryGrid->Owner()),
                                         unit);
  }
  // Runs once, after the last row has been added.
  inventoryGrid->Reposition();
}

void PowerUpResultDlg::OnPanelTouch() {
  ScreenHooks::Get().putAwayCombineAnimation();
  OnClose();
}

void PowerUpResultDlg::OnClose() {
  // Once the flag is set, a further tap neither closes nor reports again.
  if (bCloseFlag_) return;
  Close(true);
  if (dialogCallback_) dialogCallback_("Close");
}

void PowerUpResultDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(PowerupResultPrefab);
  BIND_FIELD(inventoryGrid);
  BIND_METHOD(OnPanelTouch);
  BIND_METHOD(OnClose);
}

REGISTER_COMPONENT(PowerUpResultDlg);
