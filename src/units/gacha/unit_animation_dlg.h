// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"

class UnitFigure;

// Shows a unit's battle figure, and its next move at each press of a button.
class UnitAnimationDlg : public DialogBase {
 public:
  void SetUnit(int unitId, bool bMasterUnit);
  void OnChangeUnitAnimation();
  void Bind(Binder& bind) override;

 private:
  Ref<UnitFigure> unitFigure_;
  Ref<UILabel> nameLabel;
};
