// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "battle_lobby/helpers/select_helper_team.h"
#include "framework/player/player_team_data.h"
#include "platform/engine/component.h"

class TeamSettingPanel;
class UICenterOnChild;
class UIGrid;

// A lobby's three tabs: friends and side-kicks to take as the helper, and the player's own teams.
// Opening any tab drops the helper that was chosen.
class HelperScrollPanel : public Component {
 public:
  void InitFriendHelperScrollView();
  void InitSideKickHelperScrollView();
  void InitTeamEditScrollView();
  // Lists the friends anew when their tab is open, after one of them has been removed.
  void RefreshFriends();

  void OnGroupSelectButtonClick(int teamNumber);
  void OnCallbackByTeamSettingPanel(const std::vector<UnitDataPtr>& teamUnitList,
                                    int leaderSlotIndex);

  void Bind(Binder& bind) override;

  // The lobby sets it when it wakes, and lives as long as the panel.
  IBattleLobbySelectHelperTeam* helperTeamManager_ = nullptr;

 private:
  void Start() override;
  void Update() override;

  void Reset();
  void ClearItem();
  void ShowTeamWidgets(bool shown);
  void TurnOnTab(std::string_view name);
  void LayOutRows();
  void CreateTeamRows();
  void ChooseTeam(int index);
  void SetGroupToggle(int index);

  TemplatePtr helperItemPrefab_;
  TemplatePtr friendHelperItemPrefab_;
  TemplatePtr playerTeamPrefab;
  Ref<UIGrid> uiGrid_;
  Ref<UIGrid> teamGrid;
  Ref<UIGrid> groupSelectButtonGrid;
  Ref<SceneObject> teamEditButton;
  Ref<TeamSettingPanel> teamSettingPanel;

  Ref<UICenterOnChild> teamCenterGrid;
  Ref<SceneObject> centerObejct;
};
