// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/list/team_main_panel.h"

#include "framework/services/custom_texture_cache_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_slider.h"
#include "units/list/inventory_row_object.h"
#include "units/list/unit_list_sort_popup_panel.h"

namespace {

// The slider is shown from the fourth filled row on. The blank row at the end is not counted.
constexpr int kRowsInView = 3;

}  // namespace

void TeamMainPanel::Start() {
  // Gives the sort popup and its toggles their target; without it their taps return early.
  sortPanel->RegistParentUnitPanel(this);
  UpdateUnitScrollView();
}

// Rebuilds the list with the current sort and filter. Passing false marks this as a refresh, not a
// new choice of sort.
void TeamMainPanel::UpdateUnitScrollView() {
  UnitScrollViewSetting(order_.sortType, order_.filterType, false);
}

void TeamMainPanel::UnitScrollViewSetting(INVENTORY_SORT_TYPE sorttype) {
  UnitScrollViewSetting(sorttype, order_.filterType, true);
}

void TeamMainPanel::UnitScrollViewSetting(INVENTORY_SORT_TYPE sorttype,
                                          INVENTORY_FILTER_TYPE filtertype, bool bSortChange) {
  // The old rows go first, and the order is chosen before the units are arranged by it. Layout and
  // scroll reset come last, when the new rows exist.
  ClearUnitScrollItems();
  order_.Choose(sorttype, filtertype, bSortChange);
  const int rows = BuildRows(order_.ArrangeOwnedUnits());
  verticalSlider_->Owner().SetActive(rows > kRowsInView);
  inventoryGrid->Reposition();
  scrollView_->ResetPosition();
}

void TeamMainPanel::ClearUnitScrollItems() {
  inventoryGrid->Owner().DestroyChildren();
  CustomTextureCacheManager::Instance().ClearCache();
}

// Cuts the units into rows of at most seven: 16 units give rows of 7, 7 and 2, and the result is
// 3. With no units only the blank row is made and the result is 0.
int TeamMainPanel::BuildRows(std::span<const UnitDataPtr> units) {
  int rows = 0;
  while (!units.empty()) {
    const size_t count = std::min(units.size(), InventoryRowObject::MAX_COL_COUNT);
    Instantiate(inventoryRowPrefab, inventoryGrid->Owner())
        ->Get<InventoryRowObject>()
        ->InitInventoryRow(rows++, this, units.first(count), false);
    units = units.subspan(count);
  }
  // A blank row ends the list.
  Instantiate(inventoryRowPrefab, inventoryGrid->Owner());
  return rows;
}

void TeamMainPanel::Bind(Binder& bind) {
  BIND_FIELD(sortPanel);
  BIND_FIELD(inventoryRowPrefab);
  BIND_FIELD(inventoryGrid);
  BIND_FIELD(scrollView_);
  BIND_FIELD(verticalSlider_);
}

void UnitListManager::Start() {
  verticalSlider_->SetValue(0);
}

void UnitListManager::Bind(Binder& bind) {
  BIND_FIELD(verticalSlider_);
}

REGISTER_COMPONENT(TeamMainPanel);
REGISTER_COMPONENT(UnitListManager);
