#include "framework/player/user_info_manager.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_button.h"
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

// Disables the number buttons below it that have no team.
class BattleLobbyGroupButtonChecker : public Component {
  void Start() override {
    for (int index = UserInfoManager::Instance().GetMyTeamCount(); index < Owner().ChildCount();
         ++index) {
      Owner().Child(index)->Get<UIButton>()->SetInteractable(false);
    }
  }
};

REGISTER_COMPONENT(TeamEditModeButtonForBattleLobby);
REGISTER_COMPONENT(BattleLobbyGroupButtonChecker);
