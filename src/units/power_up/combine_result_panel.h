// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "units/power_up/growth_panel.h"

// Shows what a power-up or a combine has done to the unit, until it is tapped.
class CombineResultPanel : public GrowthPanel {
 public:
  void ShowPanel(const UnitDataPtr& beforeUnitData, const UnitDataPtr& afterUnitData);
  // An experience bar's call when it has filled. The panel shows all there is by then.
  void OnLevelCompelte(int /*lv*/) {}
  void OnPanelTouch();
  void Bind(Binder& bind) override;

 private:
  SoundPtr levelUpSound;
};
