// SPDX-License-Identifier: GPL-3.0-or-later
// The team panel's strip of owned units.

#include "framework/services/custom_texture_cache_manager.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_sprite.h"
#include "units/team/inventory_col_object.h"
#include "units/team/team_setting_panel.h"

namespace {

// This many are built at once, and the strip never has fewer.
constexpr int kFirstColumns = 6;
constexpr Color kDefaultShade{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void TeamSettingPanel::UpdateInventoryScrollView() {
  InventoryScrollViewSetting(order_.sortType, order_.filterType, false);
}

void TeamSettingPanel::InventoryScrollViewSetting(INVENTORY_SORT_TYPE sorttype) {
  InventoryScrollViewSetting(sorttype, order_.filterType, true);
}

// Rebuilds checkUnitList from the team and then the whole strip. The order matters: the columns
// read checkUnitList for their marks, ArrangeOwnedUnits needs the choice made by Choose, and the
// old loading must be stopped before a new one fills the same grid.
void TeamSettingPanel::InventoryScrollViewSetting(INVENTORY_SORT_TYPE sorttype,
                                                  INVENTORY_FILTER_TYPE filtertype,
                                                  bool bSortChange) {
  checkUnitList.clear();
  for (const UnitDataPtr& unit : playerTeamData_->GetMyTeamList()) {
    if (unit) AddCheckedUnit(unit->UniqueID);
  }

  ClearStrip();
  order_.Choose(sorttype, filtertype, bSortChange);
  loading_ = StartTask(InventoryUnitLoading(order_.ArrangeOwnedUnits()));
  inventoryGrid->Owner().GetInParents<UIScrollView>()->ResetPosition();
  DefaultUnitInventoryViewMode();
}

void TeamSettingPanel::ClearStrip() {
  // Stopped first, or the loading would go on adding columns to the grid being emptied.
  loading_.Stop();
  // The old items must not be found by name while they wait for the end of the frame.
  for (const Ref<SceneObject>& column : inventoryGrid->Items()) column->SetActive(false);
  inventoryGrid->Owner().DestroyChildren();
  CustomTextureCacheManager::Instance().ClearCache();
}

// Takes the units by value, because the coroutine runs on after its caller has returned and its
// iterators point into them.
Task TeamSettingPanel::InventoryUnitLoading(std::vector<UnitDataPtr> units) {
  AddColumn();  // a blank one leads the strip

  int currentColCount = 0;
  for (auto first = units.begin(); first != units.end(); ++currentColCount) {
    // Later columns come one per frame. If a column held 4 units, 40 units would make 10 columns:
    // six at once and four over the next frames.
    if (currentColCount >= kFirstColumns) co_await NextFrame();
    // The last column takes what is left: at 4 to a column, 10 units split into 4, 4 and 2.
    const auto last =
        first + std::min<std::ptrdiff_t>(InventoryColObject::MAX_ROW_COUNT, units.end() - first);
    const Ref<InventoryColObject> column = AddColumn();
    column->InitInventoryCol(currentColCount, this, {first, last}, false);
    // Reads the member and not a copy, so a column that arrives after an edit still gets the
    // current marks.
    column->EquipCheck(checkUnitList);
    column->DefaultItemSetting();
    first = last;
  }
  // Fills up with blank columns: two columns of units get four blank ones, and no units give six.
  for (int count = currentColCount; count < kFirstColumns; ++count) {
    AddColumn()->InitInventoryCol(currentColCount, this, {}, false);
  }
}

Ref<InventoryColObject> TeamSettingPanel::AddColumn() {
  const Ref<SceneObject> column = Instantiate(inventoryColPrefab, inventoryGrid->Owner());
  inventoryGrid->Reposition();
  return column->Get<InventoryColObject>();
}

std::vector<Ref<InventoryColObject>> TeamSettingPanel::Columns() const {
  // Searched anew on each call, since loading may have added columns since the last one.
  return inventoryGrid->Owner().GetAllInChildren<InventoryColObject>();
}

void TeamSettingPanel::UpdateEquipMarks() {
  for (const Ref<InventoryColObject>& column : Columns()) column->EquipCheck(checkUnitList);
}

void TeamSettingPanel::TeamUnitSelectViewMode() {
  UpdateEquipMarks();
  testBackgroudSprite->color = Color::White();
}

void TeamSettingPanel::DefaultUnitInventoryViewMode() {
  for (const Ref<InventoryColObject>& column : Columns()) column->DefaultItemSetting();
  testBackgroudSprite->color = kDefaultShade;
}
