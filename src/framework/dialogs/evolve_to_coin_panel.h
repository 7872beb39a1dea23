// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "framework/player/player_unit_data.h"

// Tells the player that surplus units have become coins.
class EvolveToCoinPanel : public DialogBase {
 public:
  // Without addCoin the profile has the coins already.
  void InitLabelPanel(const std::vector<UnitDataPtr>& UnitList, bool addCoin);
  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> labelText1;
  Ref<UILabel> labelText2;
  Ref<UILabel> scrollText;
};
