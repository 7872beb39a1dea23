// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/team/sort_popup.h"

#include "platform/engine/binder.h"
#include "platform/ui/ui_toggle.h"

// Turns the popup's toggles into a sort key and a type filter, and shows either the popup or the
// button that opens it. A toggle's position in its list is its meaning, so the bound lists must
// keep the order of the enum and of the bits. OpenPopup clears the note of an earlier toggle sort,
// which TakeSortChange would otherwise still find.
std::optional<InventoryOrder::INVENTORY_SORT_TYPE> SortPopup::ChosenSort() const {
  const auto chosen =
      std::ranges::find_if(sortToggleList_, [](const auto& toggle) { return toggle->Value(); });
  if (chosen == sortToggleList_.end()) return std::nullopt;
  return static_cast<InventoryOrder::INVENTORY_SORT_TYPE>(chosen - sortToggleList_.begin());
}

InventoryOrder::INVENTORY_FILTER_TYPE SortPopup::ChosenFilter() const {
  int filter = 0;
  for (size_t bit = 0; bit < filterToggleList_.size(); ++bit) {
    // The second and fourth toggles alone give 2 | 8 = 10, and no toggle at all gives 0.
    if (filterToggleList_[bit]->Value()) filter |= 1 << bit;
  }
  return static_cast<InventoryOrder::INVENTORY_FILTER_TYPE>(filter);
}

void SortPopup::OnFilterAllCheck() {
  for (const Ref<UIToggle>& toggle : filterToggleList_) toggle->SetValue(true);
}

void SortPopup::OpenPopup() {
  toggleSorted_ = false;
  ShowPopup(true);
}

void SortPopup::ShowPopup(bool shown) {
  Owner().FindChild("SortPopup")->SetActive(shown);
  Owner().FindChild("sortbutton")->SetActive(!shown);
}

void SortPopup::Bind(Binder& bind) {
  BIND_FIELD(sortToggleList_);
  BIND_FIELD(filterToggleList_);
  BIND_METHOD(OnSortApplyClick);
  BIND_METHOD(OnFilterAllCheck);
  BIND_METHOD(OpenPopup);
  BIND_METHOD(ClosePopup);
}
