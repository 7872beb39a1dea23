#pragma once

#include "platform/engine/component.h"
#include "units/team/inventory_order.h"

class UIToggle;

// Chooses the sort key and the type filter of a list of units. Its template, "Team/SortPanel", has
// the popup "SortPopup" and beside it the "sortbutton" that opens it.
class TeamEditSortPopupPanel : public Component {
 public:
  void RegistParentPanel(Ref<IUpdateInventoryPanel> panel);
  void OnSortApplyClick();
  void OnFilterAllCheck();
  void OpenPopup() { ShowPopup(true); }
  void ClosePopup() { ShowPopup(false); }

  void Bind(Binder& bind) override;

 private:
  void ShowPopup(bool shown);

  std::vector<Ref<UIToggle>> sortToggleList_;    // in the order of the sort types
  std::vector<Ref<UIToggle>> filterToggleList_;  // in the order of the filter's bits
  Ref<IUpdateInventoryPanel> parentPanel_;
};

// Sorts a list by one key as soon as it is tapped.
class TeamSettingSortRadioButton : public Component {
 public:
  void RegistParentPanel(Ref<IUpdateInventoryPanel> panel) { parentPanel_ = panel; }
  void OnClick();
  void Bind(Binder& bind) override;

 private:
  InventoryOrder::INVENTORY_SORT_TYPE sorttype{};
  Ref<IUpdateInventoryPanel> parentPanel_;
};
