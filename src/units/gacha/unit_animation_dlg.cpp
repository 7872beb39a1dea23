// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/gacha/unit_animation_dlg.h"

#include "framework/catalogue/unit_info_manager.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"
#include "units/panels/unit_figure.h"

// Previews a unit by id: SetUnit names it and hands the figure a stand-alone level 1 unit, and the
// button then steps through its animations.
void UnitAnimationDlg::SetUnit(int unitId, bool bMasterUnit) {
  nameLabel->SetText(UnitInfoManager::Instance().RequireUnitInfo(unitId).name);
  // Made just for the figure, with unique id 0; it isn't added to the player's units.
  const auto unit = std::make_shared<PlayerUnitData>(0, unitId, 0, 1, 0);
  unitFigure_->ShowAs(unit, bMasterUnit);
}

void UnitAnimationDlg::OnChangeUnitAnimation() {
  unitFigure_->PlayNextAnimation();
}

void UnitAnimationDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(unitFigure_);
  BIND_FIELD(nameLabel);
  BIND_METHOD(OnChangeUnitAnimation);
}

REGISTER_COMPONENT(UnitAnimationDlg);
