// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/list/inventory_row_object.h"

#include "platform/engine/binder.h"
#include "platform/engine/input.h"
#include "platform/engine/template.h"
#include "platform/text/format.h"
#include "platform/ui/ui_sprite.h"
#include "units/detail/unit_info_panel.h"

// Fills rows of the unit list with cards and opens a unit's details from a tap. InitInventoryRow
// creates the cards and hands each its unit and the list panel; the card keeps both, and
// OnCharacterClick passes them to UnitInfoPanel. A tap goes through OnClick first, which delays
// the opening to tell it from a scroll.
void InventoryUnit::InitUnitScrollItem(std::string name, Ref<IUpdateUnitPanel> parentPanel,
                                       UnitDataPtr data) {
  list_ = parentPanel;
  unitData = std::move(data);
  Owner().SetName(std::move(name));
  ShowUnit(*Owner().FindChild("Contents"), *backgroundSprite);
  newMark->SetActive(TakeNewMark());
}

void InventoryUnit::OnClick() {
  if (!unitData) return;
  // Drops a call still waiting from an earlier tap, so two quick taps do not open the details
  // twice.
  CancelTimedCalls();
  // A tap that only ends a scroll has moved on by the next frame.
  CallAfter(0, "OpenDetails", [this, pressMouseposition = Input::PointerPosition()] {
    if (IsPointerNear(pressMouseposition)) OnCharacterClick();
  });
}

void InventoryUnit::OnCharacterClick() {
  if (!list_ || !unitData) return;
  UnitInfoPanel::Open()->SetUnitData(nullptr, nullptr, unitData, true, nullptr, list_, false);
}

void InventoryUnit::Bind(Binder& bind) {
  TeamUnitCard::Bind(bind);
  BIND_FIELD(newMark);
  BIND_FIELD(backgroundSprite);
  BIND_METHOD(OnClick);
}

void InventoryRowObject::InitInventoryRow(int colNumber, Ref<IUpdateUnitPanel> parentPanel,
                                          std::span<const UnitDataPtr> unitList,
                                          bool bWithHazusuItem) {
  if (bWithHazusuItem) Instantiate(hazusuPrefab, Owner());
  // Names count from 1 while colNumber counts from 0: the third unit of row 0 is named
  // team_edit_inventory_1_3.
  int place = 0;
  for (const UnitDataPtr& unit : unitList) {
    const std::string name = FormatText("team_edit_inventory_{0}_{1}", colNumber + 1, ++place);
    const Ref<SceneObject> card = Instantiate(inventoryUnitPrefab, Owner());
    card->Get<InventoryUnit>()->InitUnitScrollItem(name, parentPanel, unit);
  }
  // Comes last, so that the grid lays out the optional first item and all the cards together.
  Get<UIGrid>()->Reposition();
}

void InventoryRowObject::Bind(Binder& bind) {
  BIND_FIELD(inventoryUnitPrefab);
  BIND_FIELD(hazusuPrefab);
}

REGISTER_COMPONENT(InventoryUnit);
REGISTER_COMPONENT(InventoryRowObject);
