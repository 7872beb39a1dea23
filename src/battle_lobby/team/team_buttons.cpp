// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/team/battle_team_select_panel.h"
#include "framework/player/user_info_manager.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_toggle.h"
#include "units/team/team_setting_panel.h"

// Opens the team editor on all five slots.
class TeamEditModeButtonForBattleLobby : public Component {
 public:
  void OnClick() { teamSettingPanel->OpenPanel(true); }

  void Bind(Binder& bind) override {
    BIND_FIELD(teamSettingPanel);
    BIND_METHOD(OnClick);
  }

 private:
  Ref<TeamSettingPanel> teamSettingPanel;
};

// Shows the compact team chooser, with its editor open.
class BattleLobbyTeamEditButton : public Component {
 public:
  void OnClick() {
    teamselectPanel->Owner().SetActive(true);
    teamselectPanel->OpenTeamEdit();
  }

  void Bind(Binder& bind) override {
    BIND_FIELD(teamselectPanel);
    BIND_METHOD(OnClick);
  }

 private:
  Ref<BattleTeamSelectPanel> teamselectPanel;
};

// Marks a lobby's back button, whose handler the scene binds.
class BackBattleLobbyButton : public Component {};

// Lights the equipped team's number button below it, and disables those that have no team.
class BattleLobbyGroupButtonChecker : public Component {
  void Start() override {
    const UserInfoManager& user = UserInfoManager::Instance();
    for (const Ref<SceneObject>& button : Owner().Children()) {
      const int index = button->SiblingIndex();
      if (index >= user.GetMyTeamCount()) button->Get<UIButton>()->SetInteractable(false);
      if (index == user.currentEquipTeamIndex) button->Get<UIToggle>()->SetValue(true);
    }
  }
};

REGISTER_COMPONENT(TeamEditModeButtonForBattleLobby);
REGISTER_COMPONENT(BattleLobbyGroupButtonChecker);
REGISTER_COMPONENT(BattleLobbyTeamEditButton);
REGISTER_COMPONENT(BackBattleLobbyButton);
