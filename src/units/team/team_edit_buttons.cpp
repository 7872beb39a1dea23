// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/team/team_edit_buttons.h"

#include "platform/engine/binder.h"
#include "platform/ui/tap_area.h"
#include "units/team/team_edit_main_panel.h"
#include "units/team/team_edit_scene_manager.h"
#include "units/team/team_setting_panel.h"

// Passes the clicks of the team edit screen on to the panels that TeamEditSceneManager holds.
// Saving goes to the main panel and editing opens the setting panel. The save button disables its
// own tap area before it starts the save and does not enable it again itself.
void TeamSaveButton::OnClick() {
  Get<TapArea>()->SetEnabled(false);
  TeamEditSceneManager::Instance().teamEditmainPanel->TeamSaveAndGotoLobby();
}

void TeamSaveButton::Bind(Binder& bind) {
  BIND_METHOD(OnClick);
}

void TeamEditAllEditModeButton::OnClick() {
  TeamEditSceneManager::Instance().teamSettingPanel->OpenPanel(true);
}

void TeamEditAllEditModeButton::Bind(Binder& bind) {
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(TeamSaveButton);
REGISTER_COMPONENT(TeamEditAllEditModeButton);
REGISTER_COMPONENT(ButtonBack);
