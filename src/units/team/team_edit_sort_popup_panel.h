// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/team/sort_popup.h"

// The sort popup of the team panel and of the combine screen.
class TeamEditSortPopupPanel : public SortPopup {
 public:
  void RegistParentPanel(Ref<IUpdateInventoryPanel> panel);
  void OnSortApplyClick() override;

 private:
  Ref<IUpdateInventoryPanel> parentPanel_;
};

// Sorts a list by one key as soon as it is tapped.
class TeamSettingSortRadioButton : public Component {
 public:
  void RegistParentPanel(Ref<IUpdateInventoryPanel> panel) { parentPanel_ = panel; }
  void OnClick();
  void Bind(Binder& bind) override;

 private:
  InventoryOrder::INVENTORY_SORT_TYPE sorttype{};
  Ref<IUpdateInventoryPanel> parentPanel_;
};
