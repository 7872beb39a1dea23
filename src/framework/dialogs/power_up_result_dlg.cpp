#include "framework/dialogs/power_up_result_dlg.h"

#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_grid.h"
#include "units/combine/combine_animation_controller.h"
#include "units/combine/combine_unit_scene_manager.h"
#include "units/power_up/powerup_result.h"

void PowerUpResultDlg::CreatePanel(const std::vector<UnitDataPtr>& UnitData) {
  for (const UnitDataPtr& unit : UnitData) {
    Instantiate(PowerupResultPrefab, inventoryGrid->Owner())
        ->Get<PowerupResult>()
        ->ShowPanel(unit, unit);
  }
  inventoryGrid->Reposition();
}

void PowerUpResultDlg::OnPanelTouch() {
  const Ref<CombineUnitSceneManager> scene = CombineUnitSceneManager::Existing();
  if (scene && scene->combineAnimationController) {
    scene->combineAnimationController->Owner().SetActive(false);
  }
  OnClose();
}

void PowerUpResultDlg::OnClose() {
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
