// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/player_unit_data.h"
#include "platform/engine/component.h"

class CharacterIconHelper;
class InventoryUnitForCombine;

// One material slot. Its object has the children "front" and "dragTip".
class CombineUnitItem : public Component {
 public:
  void SetCombineUnit(Ref<InventoryUnitForCombine> item, UnitDataPtr unit);
  // Gives the material back to its list item.
  void SetEmpty();
  // Takes the material from its list item for good.
  void CombineDestroy();
  const UnitDataPtr& GetUnitData() const { return combineTargetUnit; }
  void OnClick() { SetEmpty(); }
  void Bind(Binder& bind) override;

 private:
  void ShowMaterial();

  Ref<CharacterIconHelper> iconHelper;
  Ref<InventoryUnitForCombine> inventoryItem;
  UnitDataPtr combineTargetUnit;
};

// The material slots, and what their materials add up to.
class CombineUnitContainer : public Component {
 public:
  // Copies of the target come first.
  std::vector<UnitDataPtr> GetCombineUnitDataList() const;
  int GetCombineUnitExpAll() const;
  int GetCombinePriceAll() const;
  int GetContainSpecialComposeUnitCount() const;
  // Whether one more material of this kind would find the target at its highest level already.
  bool IsCombineTargetLevelMax(int unitId) const;
  Ref<CombineUnitItem> SlotOf(const UnitDataPtr& unit) const;

  // Says whether the unit is in a slot now.
  bool SetCombineUnit(Ref<InventoryUnitForCombine> item, const UnitDataPtr& unit);
  void UnCheckedCombineUnit(const UnitDataPtr& unit);
  void UnCheckAll();
  void RemoveCombineUnit(const UnitDataPtr& unit);
  // Empties the slots whose materials have been used up or sold.
  void RemoveUnownedUnits();

  void Bind(Binder& bind) override;

 private:
  std::vector<Ref<CombineUnitItem>> combineUnitList;
};
