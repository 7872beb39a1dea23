// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/team/inventory_col_object.h"

#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_scroll_view.h"
#include "units/team/team_edit_inventory_unit_item.h"
#include "units/team/team_setting_buttons.h"
#include "units/team/team_setting_panel.h"

namespace {

// In view widths from the view's middle.
constexpr float kShownDistance = 0.8f;

}  // namespace

// Builds the column from top to bottom: the remove button if wanted, the units, then blanks up to
// MAX_ROW_COUNT, so that short columns line up with full ones. Nothing is cut off, so the caller
// must pass no more units than there are rows left.
void InventoryColObject::InitInventoryCol(int colNumber, Ref<TeamSettingPanel> parentPanel,
                                          const std::vector<UnitDataPtr>& unitList,
                                          bool bWithHazusuItem) {
  parentPanel_ = parentPanel;
  if (bWithHazusuItem) {
    Instantiate(hazusuPrefab, Owner())->Get<TeamEditHazusuButton>()->InitItem(parentPanel);
  }
  for (const UnitDataPtr& unit : unitList) {
    items_.push_back(Instantiate(inventoryUnitPrefab, Owner())->Get<TeamEditInventoryUnitItem>());
    // Rows count from 1, the remove button's too.
    const int row = Owner().ChildCount();
    // Columns are passed from 0 but named from 1. In column 0, a unit below the remove button is
    // "team_edit_inventory_1_2".
    items_.back()->InitUnitScrollItem(fmt::format("team_edit_inventory_{}_{}", colNumber + 1, row),
                                      parentPanel, unit);
  }
  while (Owner().ChildCount() < MAX_ROW_COUNT) Instantiate(emptyPrefab, Owner());
  Get<UIGrid>()->Reposition();
}

// A unique id means this very unit, a UnitId its kind. The team's own units are marked first and
// skip the test of kind, since they themselves are what makes their kind taken.
void InventoryColObject::EquipCheck(const std::vector<std::int64_t>& checklist) {
  for (const Ref<TeamEditInventoryUnitItem>& item : items_) {
    const PlayerUnitData& unit = *item->GetUnitData();
    if (std::ranges::count(checklist, unit.UniqueID) > 0) {
      item->EquipSetting();
    } else {
      item->UnEquipSetting();
      item->SelectAbleSetting(!parentPanel_->IsKindTaken(unit.UnitId),
                              TeamEditInventoryUnitItem::kCannotSelectText);
    }
  }
}

// Undoes the block on kinds that EquipCheck sets, as only membership by unique id counts here.
void InventoryColObject::DefaultItemSetting() {
  for (const Ref<TeamEditInventoryUnitItem>& item : items_) {
    const bool inTeam =
        std::ranges::count(parentPanel_->GetCheckedUnitList(), item->GetUnitData()->UniqueID) > 0;
    item->SelectAbleSetting(!inTeam, TeamEditInventoryUnitItem::kInTeamText);
  }
}

void InventoryColObject::Start() {
  // The scroll view is looked up only for a column that has been initialised before it starts.
  // Otherwise Update returns at once and the items are never switched off.
  if (parentPanel_) parentScrollView_ = Owner().GetInParents<UIScrollView>();
}

void InventoryColObject::Update() {
  if (!parentScrollView_) return;
  const UIPanel& view = parentScrollView_->Panel();
  // The view's middle goes through world space into the column's own, so its x is the distance
  // between the two however far the strip is scrolled.
  const Vec2 middle = view.Owner().LocalToWorld() * view.LocalBounds().Center();
  const float distance = std::abs((Owner().WorldToLocal() * middle).x);
  // Only the children are switched. The column itself stays active, so that it can bring them back
  // when it nears the view.
  for (const Ref<SceneObject>& child : Owner().Children()) {
    // With a view 1000 wide, items show up to 800 from the middle while the edge is at 500, so
    // they are on before they scroll into sight.
    child->SetActive(distance <= kShownDistance * view.Width());
  }
}

void InventoryColObject::Bind(Binder& bind) {
  BIND_FIELD(inventoryUnitPrefab);
  BIND_FIELD(hazusuPrefab);
  BIND_FIELD(emptyPrefab);
}

REGISTER_COMPONENT(InventoryColObject);
