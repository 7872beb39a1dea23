// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/team/inventory_order.h"
#include "units/team/team_unit_card.h"

class UIToggle;

// One owned unit in the team panel's strip. A tap or a drag onto a slot puts it into the team, and
// a long press opens the details.
class TeamEditInventoryUnitItem : public TeamUnitCard {
 public:
  // The overlays' sprites.
  static constexpr char kInTeamText[] = "text_used";
  static constexpr char kCannotSelectText[] = "text_select_no";

  void InitUnitScrollItem(std::string name, Ref<TeamSettingPanel> parentPanel, UnitDataPtr data);
  void EquipSetting();
  void UnEquipSetting();
  // One that is not enabled is darkened and shows that overlay.
  void SelectAbleSetting(bool bEnable, std::string_view spritename);
  // Shows the value that this sort key orders by. An unknown key leaves the label as it is.
  void ShowStatus(InventoryOrder::INVENTORY_SORT_TYPE sortType);
  void ResetItem();

  void OnClick();
  // Picks the unit, or tells the player why it cannot be picked.
  void OnCheckBoxClick(bool bAnimation);
  void OnCharacterClick();
  // Lets a copy fly to a position in the world.
  void EquipAnimation(Ref<SceneObject> parent, Vec3 to);

  void Bind(Binder& bind) override;

 private:
  void OnPress(bool pressed);
  void OnLongPress() override { OnCharacterClick(); }
  void Lift() override;
  void OnReleased(Ref<SceneObject> surface) override;
  SceneObject& Contents() const { return *Owner().FindChild("Contents"); }
  bool IsSpecial() const;
  void Refuse(std::string_view message);

  Ref<SceneObject> newMark;
  Ref<UILabel> lvLabelclone;
  Ref<UIToggle> checkBox;
  Ref<UISprite> backgroundSprite;
  Ref<UILabel> statusLabel;
  Ref<UISprite> dontSelectTextSprite_;

  bool bEquipUnit = false;
};
