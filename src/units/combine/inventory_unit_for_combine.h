// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/team/team_unit_card.h"

// A card in the list of materials, which stands for one unit or for a stack. A tap or a drag puts
// it into a slot, and a long press opens the details.
class InventoryUnitForCombine : public TeamUnitCard {
 public:
  // A unit that is in a team cannot be chosen.
  void InitInventoryUnit(UnitDataPtr unit, bool bEquip);
  void InitInventoryUnit(std::vector<UnitDataPtr> list);

  // The first unit of the card, if any.
  UnitDataPtr GetUnitDataMain() const;
  // The first unit that is in no slot, if any.
  UnitDataPtr GetCombineAbleUnitData() const;
  // The slots tell the card what they take, give back and use up.
  void CheckCombineUnit(const UnitDataPtr& unit);
  void UnSelectCombineUnit(const UnitDataPtr& unit);
  void RemoveUnit(const UnitDataPtr& unit);

  void OnClick();
  void Bind(Binder& bind) override;

 private:
  void OnPress(bool pressed) { TrackPress(pressed); }
  void OnLongPress() override;
  void Lift() override;
  void OnLifted() override;
  void OnReleased(Ref<SceneObject> surface) override;
  // Tells the player about a special unit.
  bool AcceptChoice() const;
  void ShowPlacement();

  Ref<UISprite> backgroundSprite;
  Ref<SceneObject> unitCountSet;  // with the child "Label"
  Ref<SceneObject> equipedMark;
  std::vector<Ref<SceneObject>> ondragDisableObjectList;

  std::vector<UnitDataPtr> unitDataList;
  std::vector<UnitDataPtr> unitCombineCheckedList;
};
