// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/power_up/growth_panel.h"

// One row of "PowerResultsDlg": a unit that has taken in copies of itself.
class PowerupResult : public GrowthPanel {
 public:
  // Call it while the profile still counts the copies.
  void ShowPanel(const UnitDataPtr& beforeUnitData, const UnitDataPtr& afterUnitData);
  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> lvAddLabel;
};
