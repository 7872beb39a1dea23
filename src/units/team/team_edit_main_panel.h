// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>

#include "framework/player/player_team_data.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class TeamEditPlayerTeamItem;
class UICenterOnChild;
class UIGrid;

// The team edit screen: five pages side by side, of which the centred one is edited and chosen.
//
// While it is open, the profile's team list is padded with a placeholder for each locked page.
// Those that were not bought are taken out again before the screen is left.
class TeamEditMainPanel : public Component {
 public:
  using TeamSaveCallBack = std::function<void()>;

  void OnCallbackByTeamSettingPanel(const std::vector<UnitDataPtr>& units, int leaderSlot);
  // Pages are numbered from 1 here, like the buttons' names.
  void OnGroupSelectButtonClick(int pageNumber);
  void SetGroupToggle(int pageIndex);

  void OnClickUnlockTeamCapacity();
  void TeamSaveAndGotoLobby();
  // Sends every changed team and calls back after each, or at once when there is none. Does
  // nothing while a save is running.
  void ForceTeamSave(TeamSaveCallBack callback);
  void ClearTempCreateTeam();

  Ref<TeamEditPlayerTeamItem> GetCurrentSelectTeamItem() const { return centerObejct; }
  std::optional<std::vector<UnitDataPtr>> GetCurrentTeamUnitList() const;
  void InventoryUnitDragMode() { SetPagesTouchable(false); }
  void ResetInventoryUnitDragMode() { SetPagesTouchable(true); }

  void Bind(Binder& bind) override;

 private:
  void Start() override { StartTask(Build()); }
  void Update() override;
  Task Build();
  Ref<TeamEditPlayerTeamItem> AddPage(const TeamDataPtr& team);
  void FollowPage(TeamEditPlayerTeamItem& page);
  void ShowButtons();
  void SetPagesTouchable(bool touchable);

  // Buying and saving, in team_edit_main_panel_saving.cpp.
  void UnlockNextTeam();
  void SetPurchaseShown(bool bought);
  void RequestTeamEdit();
  void OnTeamEditSetback();
  void OnTeamEditDone(bool saved);
  void OnProfileUnitDone(bool saved);
  void FreeSaveButton();

  Ref<SceneObject> backButton_;
  Ref<UIGrid> teamGrid;
  TemplatePtr teamEditPlayerTeamPrefab;
  Ref<SceneObject> teamEditButton;
  Ref<SceneObject> unlockButton;
  Ref<UIGrid> groupSelectButtonGrid;

  Ref<UICenterOnChild> teamCenterGrid;
  std::vector<Ref<TeamEditPlayerTeamItem>> pages_;
  Ref<TeamEditPlayerTeamItem> centerObejct;
  bool bSettingComplete = false;

  // A team whose purchase the server has not confirmed yet.
  struct Purchase {
    int pageIndex = 0;
    TeamDataPtr team;
  };
  std::optional<Purchase> purchase_;
  std::deque<TeamDataPtr> changedTeamList;
  TeamSaveCallBack teamSaveCallback;
  bool bConnectServer = false;
  bool bSendCompeteThenLobby = false;
};
