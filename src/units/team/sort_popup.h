// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"
#include "units/team/inventory_order.h"

class UIToggle;

// Chooses the sort key and the type filter of a list of units. Its template, "Team/SortPanel", has
// the popup "SortPopup" and beside it the "sortbutton" that opens it.
class SortPopup : public Component {
 public:
  virtual void OnSortApplyClick() = 0;
  void OnFilterAllCheck();
  void OpenPopup();
  void ClosePopup() { ShowPopup(false); }
  // A sort toggle has already sorted the list by its key, at once.
  void NoteToggleSort() { toggleSorted_ = true; }

  void Bind(Binder& bind) override;

 protected:
  // Whether the apply turns the order: not when a toggle has just sorted, since that tap was the
  // choice, and one choice turns the order once.
  bool TakeSortChange() { return !std::exchange(toggleSorted_, false); }
  std::optional<InventoryOrder::INVENTORY_SORT_TYPE> ChosenSort() const;
  InventoryOrder::INVENTORY_FILTER_TYPE ChosenFilter() const;

  std::vector<Ref<UIToggle>> sortToggleList_;  // in the order of the sort types

 private:
  void ShowPopup(bool shown);

  std::vector<Ref<UIToggle>> filterToggleList_;  // in the order of the filter's bits
  bool toggleSorted_ = false;                    // since the popup opened
};
