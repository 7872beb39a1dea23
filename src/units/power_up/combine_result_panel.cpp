// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/power_up/combine_result_panel.h"

#include "framework/services/sound_manager.h"
#include "platform/engine/binder.h"
#include "units/combine/combine_animation_controller.h"
#include "units/combine/combine_unit_scene_manager.h"

// The count before comes from the earlier record itself, so the two records must be separate
// snapshots; with one record passed twice every gain would read +0. If either is null the panel
// stays as it was and no sound plays.
void CombineResultPanel::ShowPanel(const UnitDataPtr& beforeUnitData,
                                   const UnitDataPtr& afterUnitData) {
  if (!beforeUnitData || !afterUnitData) return;
  ShowGrowth(*beforeUnitData, beforeUnitData->SpecialComposeCount, afterUnitData, "Lv.{0}/{1}");
  SoundManager::Instance().PlayEffect(levelUpSound);
}

// The animation's object is switched off together with the panel, so one tap clears both.
void CombineResultPanel::OnPanelTouch() {
  Owner().SetActive(false);
  CombineUnitSceneManager::Instance().combineAnimationController->Owner().SetActive(false);
}

void CombineResultPanel::Bind(Binder& bind) {
  // The base binds the labels and icons that ShowGrowth fills.
  GrowthPanel::Bind(bind);
  BIND_FIELD(levelUpSound);
  BIND_METHOD(OnPanelTouch);
  BIND_METHOD(OnLevelCompelte);
}

REGISTER_COMPONENT(CombineResultPanel);
