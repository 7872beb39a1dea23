// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>

#include "platform/engine/asset.h"
#include "units/combine/combine_page.h"
#include "units/team/inventory_order.h"

// Declares a page that feeds units from its slots to the target and whose list other panels can
// have rebuilt through IUpdateInventoryPanel. Its state falls into two groups: the order, the
// loading handle and the slot index serve the list, while the queue and combinedSome_ serve a
// running combine.
class CombineUnitContainer;
class TeamEditSortPopupPanel;
class UIButton;
class UIGrid;

// The material combine: other owned units are fed to the target, one request for each.
class CombineUnitMainPanel : public CombinePage, public IUpdateInventoryPanel {
 public:
  using Component::GetLifeline;

  void UpdateInventoryScrollView() override;
  void InventoryScrollViewSetting(INVENTORY_SORT_TYPE sorttype, INVENTORY_FILTER_TYPE filtertype,
                                  bool bSortChange) override;
  void InventoryScrollViewSetting(INVENTORY_SORT_TYPE sorttype) override;
  void UpdateCombineStatusInfo();
  void Combine();

  void Bind(Binder& bind) override;

 private:
  void SetUp() override;
  void Update() override;
  void FitListToScreen();
  Task InventoryUnitListLoading(std::vector<UnitDataPtr> units);
  void AddInventoryItem(const UnitDataPtr& unit);
  void OnCombineConfirm(const std::string& button);
  void ExcuteCombine();
  void SendMaterialUnitData();
  void EndCombine(bool succeeded);

  Ref<UIGrid> inventoryGrid;
  TemplatePtr inventoryItemPrefab;
  TemplatePtr emptyInventoryItemPrefab;
  Ref<CombineUnitContainer> combineUnitContainer;
  Ref<UILabel> currentMoveSpeedLabel;
  Ref<UILabel> currentAttackSpeedLabel;
  Ref<UILabel> combinePriceLabel;
  Ref<TeamEditSortPopupPanel> sortPanel;
  Ref<UIButton> combineButton;

  InventoryOrder order_{.sortType = INVENTORY_SORT_TYPE::LEVEL};
  // A rebuild stops this load before it starts another, so two loads never fill the grid at once.
  TaskHandle loading_;
  int notEquipSlotIndex = 0;
  Vec2 listFittedFor_{0};
  // The front is the material whose request is out. It is popped only after a successful answer,
  // and a failure clears the rest.
  std::deque<UnitDataPtr> queueSendMaterialUnitDataList_;
  bool combinedSome_ = false;  // a material of this combine has gone into the target
};
