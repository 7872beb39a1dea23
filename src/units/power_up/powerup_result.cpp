// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/power_up/powerup_result.h"

#include "framework/core/screen_hooks.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"

// The count before is worked back from the copies taken in: a count of 5 with 2 copies was 3, and
// the label shows 2 times the levels each copy gives. at() throws if the profile has no entry for
// the unit.
void PowerupResult::ShowPanel(const UnitDataPtr& beforeUnitData, const UnitDataPtr& afterUnitData) {
  if (!beforeUnitData || !afterUnitData) return;
  const int copies = UserInfoManager::Instance().duplicationUnits.at(afterUnitData->UnitId);
  const int countBefore = beforeUnitData->SpecialComposeCount - copies;
  ShowGrowth(*beforeUnitData, countBefore, afterUnitData, "Lv {0}/{1}");
  lvAddLabel->SetText(FormatText("+{0}", TemplateText::SPECIAL_COMPOSITION_LEVEL *
                                             (afterUnitData->SpecialComposeCount - countBefore)));
}

void PowerupResult::Bind(Binder& bind) {
  GrowthPanel::Bind(bind);
  BIND_FIELD(lvAddLabel);
}

REGISTER_COMPONENT(PowerupResult);

INSTALL_HOOKS(PowerupResult) {
  ScreenHooks::Get().showPowerUpResult.Install([](SceneObject& row, const UnitDataPtr& unit) {
    // One record serves as both sides, so the level is equal in both and the stats differ only by
    // the compose count.
    row.Get<PowerupResult>()->ShowPanel(unit, unit);
  });
}
