// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "units/list/update_unit_panel.h"

class UIGrid;
class UIScrollBar;
class UIScrollView;
class UnitListSortPopupPanel;

// The unit list: every owned unit, in rows of cards.
class TeamMainPanel : public Component, public IUpdateUnitPanel {
 public:
  using Component::GetLifeline;

  void UpdateUnitScrollView() override;
  void UnitScrollViewSetting(INVENTORY_SORT_TYPE sorttype, INVENTORY_FILTER_TYPE filtertype,
                             bool bSortChange) override;
  void UnitScrollViewSetting(INVENTORY_SORT_TYPE sorttype) override;
  void ClearUnitScrollItems();

  void Bind(Binder& bind) override;

 private:
  void Start() override;
  // Gives the number of filled rows.
  int BuildRows(std::span<const UnitDataPtr> units);

  Ref<UnitListSortPopupPanel> sortPanel;
  TemplatePtr inventoryRowPrefab;
  Ref<UIGrid> inventoryGrid;
  Ref<UIScrollView> scrollView_;
  Ref<UIScrollBar> verticalSlider_;

  InventoryOrder order_;
};

// Starts the unit list's scene at the top of the list.
class UnitListManager : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void Start() override;

  Ref<UIScrollBar> verticalSlider_;
};
