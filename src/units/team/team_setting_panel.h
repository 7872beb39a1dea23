// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "framework/player/player_team_data.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "units/team/inventory_order.h"

class InventoryColObject;
class TapArea;
class TeamEditInventoryUnitItem;
class TeamEditPlayerUnitItem;
class TeamEditSortPopupPanel;
class TeamEditUnitItemForAllEdit;
class TweenAlpha;
class TweenPosition;
class UIGrid;
class UISprite;

// The slide-in editor of one team: its five slots above a strip of every owned unit.
//
// A host makes it from the template "Team/TeamSettingPanel" under its <ui>, where it hides itself,
// binds a team with InventoryPanelSetting and calls OpenPanel(true). The team is edited in place.
class TeamSettingPanel : public Component, public IUpdateInventoryPanel {
 public:
  using Component::GetLifeline;
  // The five slots' units, none for an empty one, and the leader's slot.
  using OnTeamSettingComplete =
      std::function<void(const std::vector<UnitDataPtr>& units, int leaderSlot)>;
  using Slot = Ref<TeamEditUnitItemForAllEdit>;

  // With a target, the panel opens to pick one unit for that slot.
  void InventoryPanelSetting(TeamDataPtr teamdata, OnTeamSettingComplete callbackfunc,
                             Ref<TeamEditPlayerUnitItem> targetitem = {});
  void OpenPanel(bool bAlledit);
  // Runs the completion, and then saves.
  void ClosePanel();
  bool IsOpen() const;
  bool IsAllEditMode() const { return bAllEditMode; }

  // Selects a slot, or swaps it with the selected one.
  void SelectChangeUnitBase(Slot item);
  void UnSelectChangeUnitBase();
  // Puts the unit into the selected slot, or else into the first empty one.
  void OnChangeTeamUnit(Ref<TeamEditInventoryUnitItem> targetitem, bool bAnimation);
  // Removes the selected slot's unit, unless it is the last.
  void OnEmptyButtonClick();
  // Sends the team if a slot has changed.
  void SaveTeam();
  void ResetLeaderMark();

  // The unique ids of the team's units.
  const std::vector<std::int64_t>& GetCheckedUnitList() const { return checkUnitList; }
  Slot GetCurrentChangeUnitBase() const { return changeUnitBase_; }
  // Whether one of the team is of this kind, other than the unit about to be replaced.
  bool IsKindTaken(int unitId) const;

  void UpdateInventoryScrollView() override;
  void InventoryScrollViewSetting(INVENTORY_SORT_TYPE sorttype, INVENTORY_FILTER_TYPE filtertype,
                                  bool bSortChange) override;
  void InventoryScrollViewSetting(INVENTORY_SORT_TYPE sorttype) override;

  void Bind(Binder& bind) override;

 private:
  using SlotIds = std::array<std::int64_t, PlayerTeamData::MAX_UNIT_SLOT>;

  void OnCreate() override;
  void Hide();
  void CurrentTeamSlotSetting();
  SlotIds ShownIds() const;
  Slot LeaderSlot() const;
  Slot SlotHolding(const UnitDataPtr& unit) const;
  void Swap(TeamEditUnitItemForAllEdit& selected, TeamEditUnitItemForAllEdit& other);
  void Replace(TeamEditUnitItemForAllEdit& slot, const UnitDataPtr& unit, bool bAnimation);
  void AddCheckedUnit(std::int64_t uniqueId);

  // The strip, in team_setting_panel_strip.cpp.
  void ClearStrip();
  Task InventoryUnitLoading(std::vector<UnitDataPtr> units);
  Ref<InventoryColObject> AddColumn();
  std::vector<Ref<InventoryColObject>> Columns() const;
  void UpdateEquipMarks();
  void TeamUnitSelectViewMode();
  void DefaultUnitInventoryViewMode();

  Ref<UIGrid> inventoryGrid;
  TemplatePtr inventoryColPrefab;
  std::vector<Slot> teamEditUnitItemListForAllEdit;
  Ref<TeamEditSortPopupPanel> sortPanel;
  Ref<TweenAlpha> blackmask;
  Ref<TapArea> colliderBox;
  Ref<SceneObject> closeButton;
  Ref<UISprite> testBackgroudSprite;
  Ref<SceneObject> foregroundPanel_;

  TeamDataPtr playerTeamData_;
  OnTeamSettingComplete onTeamSettingComplete_;
  SlotIds checkTeamUnitList{};  // as last opened or saved
  std::vector<std::int64_t> checkUnitList;
  Slot changeUnitBase_;
  bool bAllEditMode = false;
  InventoryOrder order_;
  TaskHandle loading_;
};
