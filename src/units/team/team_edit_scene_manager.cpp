// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/team/team_edit_scene_manager.h"

#include "framework/player/user_info_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "units/team/team_edit_main_panel.h"
#include "units/team/team_setting_panel.h"

// Gives the team edit screen its editor and a team to work on. A bound editor is kept; otherwise
// one is created from the prefab under the main panel's parent. That must come before BindTeam,
// which hands the editor the team and the main panel's callback.
void TeamEditSceneManager::OnAwake() {
  if (!teamSettingPanel) {
    teamSettingPanel = Instantiate(teamSettingPanelPrefab, teamEditmainPanel->Owner().Parent())
                           ->Get<TeamSettingPanel>();
  }
  BindTeam(UserInfoManager::Instance().GetMyTeam());
}

void TeamEditSceneManager::BindTeam(TeamDataPtr team) {
  teamSettingPanel->InventoryPanelSetting(
      std::move(team),
      teamEditmainPanel->WhileAlive(&TeamEditMainPanel::OnCallbackByTeamSettingPanel));
}

void TeamEditSceneManager::Bind(Binder& bind) {
  BIND_FIELD(teamSettingPanelPrefab);
  BIND_FIELD(teamEditmainPanel);
  // May stay unbound, in which case OnAwake fills it.
  BIND_OPTIONAL(teamSettingPanel);
}

REGISTER_COMPONENT(TeamEditSceneManager);
