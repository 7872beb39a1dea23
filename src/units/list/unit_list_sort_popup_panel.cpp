// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/list/unit_list_sort_popup_panel.h"

#include "platform/engine/binder.h"
#include "platform/ui/ui_toggle.h"

// Connects the sort popup to the unit list. The panel is stored here and passed on to the toggles,
// which sort at once when tapped, while Apply sends sort and filter together. Until this has run,
// both do nothing.
void UnitListSortPopupPanel::RegistParentUnitPanel(Ref<IUpdateUnitPanel> panel) {
  parentPanel_ = panel;
  for (const Ref<UIToggle>& toggle : sortToggleList_) {
    toggle->Get<UnitListSortRadioButton>()->RegistParentPanel(panel);
  }
}

// With no sort chosen, the list is sorted by rarity.
void UnitListSortPopupPanel::OnSortApplyClick() {
  if (!parentPanel_) return;
  parentPanel_->UnitScrollViewSetting(
      ChosenSort().value_or(InventoryOrder::INVENTORY_SORT_TYPE::RARE), ChosenFilter(),
      // A toggle's tap already turned the order, and one choice turns it once, not twice.
      TakeSortChange());
}

void UnitListSortRadioButton::OnClick() {
  if (!parentPanel) return;
  parentPanel->UnitScrollViewSetting(sorttype);
  // Leaves word for a later Apply, which reads it through TakeSortChange.
  if (const Ref<SortPopup> popup = Owner().GetInParents<SortPopup>()) popup->NoteToggleSort();
}

void UnitListSortRadioButton::Bind(Binder& bind) {
  BIND_FIELD(sorttype);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(UnitListSortPopupPanel);
REGISTER_COMPONENT(UnitListSortRadioButton);
