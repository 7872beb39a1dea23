// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/player_team_data.h"
#include "platform/engine/asset.h"
#include "platform/engine/singleton.h"

class TeamEditMainPanel;
class TeamEditPlayerUnitItem;
class TeamSettingPanel;

// Ties together the team edit screen's main panel and its slide-in editor.
class TeamEditSceneManager : public Singleton<TeamEditSceneManager> {
 public:
  // Has the editor work on this team and report to the main panel.
  void BindTeam(TeamDataPtr team);
  void Bind(Binder& bind) override;

  Ref<TeamEditMainPanel> teamEditmainPanel;
  Ref<TeamSettingPanel> teamSettingPanel;
  Ref<TeamEditPlayerUnitItem> currentSelectPlayerUnitItem;  // the slot pressed last

 private:
  void OnAwake() override;

  TemplatePtr teamSettingPanelPrefab;
};
