#include "units/team/team_edit_sort_popup_panel.h"

#include "platform/engine/binder.h"
#include "platform/ui/ui_toggle.h"

void TeamEditSortPopupPanel::RegistParentPanel(Ref<IUpdateInventoryPanel> panel) {
  parentPanel_ = panel;
  for (const Ref<UIToggle>& toggle : sortToggleList_) {
    toggle->Get<TeamSettingSortRadioButton>()->RegistParentPanel(panel);
  }
}

void TeamEditSortPopupPanel::OnSortApplyClick() {
  using SortType = InventoryOrder::INVENTORY_SORT_TYPE;
  if (!parentPanel_) return;

  const auto chosen =
      std::ranges::find_if(sortToggleList_, [](const auto& toggle) { return toggle->Value(); });
  const SortType sortType = chosen == sortToggleList_.end()
                                ? SortType::LEVEL
                                : static_cast<SortType>(chosen - sortToggleList_.begin());
  int filter = 0;
  for (size_t bit = 0; bit < filterToggleList_.size(); ++bit) {
    if (filterToggleList_[bit]->Value()) filter |= 1 << bit;
  }
  parentPanel_->InventoryScrollViewSetting(
      sortType, static_cast<InventoryOrder::INVENTORY_FILTER_TYPE>(filter), true);
}

void TeamEditSortPopupPanel::OnFilterAllCheck() {
  for (const Ref<UIToggle>& toggle : filterToggleList_) toggle->SetValue(true);
}

void TeamEditSortPopupPanel::ShowPopup(bool shown) {
  Owner().FindChild("SortPopup")->SetActive(shown);
  Owner().FindChild("sortbutton")->SetActive(!shown);
}

void TeamEditSortPopupPanel::Bind(Binder& bind) {
  BIND_FIELD(sortToggleList_);
  BIND_FIELD(filterToggleList_);
  BIND_METHOD(OnSortApplyClick);
  BIND_METHOD(OnFilterAllCheck);
  BIND_METHOD(OpenPopup);
  BIND_METHOD(ClosePopup);
}

void TeamSettingSortRadioButton::OnClick() {
  if (parentPanel_) parentPanel_->InventoryScrollViewSetting(sorttype);
}

void TeamSettingSortRadioButton::Bind(Binder& bind) {
  BIND_FIELD(sorttype);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(TeamEditSortPopupPanel);
REGISTER_COMPONENT(TeamSettingSortRadioButton);
