// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/list/update_unit_panel.h"
#include "units/team/sort_popup.h"

// The sort popup of the unit list.
class UnitListSortPopupPanel : public SortPopup {
 public:
  void RegistParentUnitPanel(Ref<IUpdateUnitPanel> panel);
  void OnSortApplyClick() override;

 private:
  Ref<IUpdateUnitPanel> parentPanel_;
};

// Sorts the unit list by one key as soon as it is tapped.
class UnitListSortRadioButton : public Component {
 public:
  void RegistParentPanel(Ref<IUpdateUnitPanel> panel) { parentPanel = panel; }
  void OnClick();
  void Bind(Binder& bind) override;

 private:
  InventoryOrder::INVENTORY_SORT_TYPE sorttype{};
  Ref<IUpdateUnitPanel> parentPanel;
};
