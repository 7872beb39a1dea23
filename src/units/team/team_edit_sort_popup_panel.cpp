// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/team/team_edit_sort_popup_panel.h"

#include "platform/engine/binder.h"
#include "platform/ui/ui_toggle.h"

// Passes sort and filter choices on to an inventory panel. RegistParentPanel hands that panel to
// the popup and its toggles, and without it their taps do nothing. A toggle sorts at once and
// notes this in the popup for the apply button.
void TeamEditSortPopupPanel::RegistParentPanel(Ref<IUpdateInventoryPanel> panel) {
  parentPanel_ = panel;
  for (const Ref<UIToggle>& toggle : sortToggleList_) {
    toggle->Get<TeamSettingSortRadioButton>()->RegistParentPanel(panel);
  }
}

void TeamEditSortPopupPanel::OnSortApplyClick() {
  if (!parentPanel_) return;
  // Without a chosen sort key the list is sorted by level.
  parentPanel_->InventoryScrollViewSetting(
      ChosenSort().value_or(InventoryOrder::INVENTORY_SORT_TYPE::LEVEL), ChosenFilter(),
      // A toggle's tap already turned the order, and one choice turns it once, not twice.
      TakeSortChange());
}

void TeamSettingSortRadioButton::OnClick() {
  if (!parentPanel_) return;
  parentPanel_->InventoryScrollViewSetting(sorttype);
  // A button outside a popup has nobody to tell.
  if (const Ref<SortPopup> popup = Owner().GetInParents<SortPopup>()) popup->NoteToggleSort();
}

void TeamSettingSortRadioButton::Bind(Binder& bind) {
  BIND_FIELD(sorttype);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(TeamEditSortPopupPanel);
REGISTER_COMPONENT(TeamSettingSortRadioButton);
