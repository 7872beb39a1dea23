// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/player/user_info_manager.h"
#include "platform/engine/clog.h"
#include "platform/engine/template.h"
#include "startup/lobby/lobby_button.h"
#include "units/team/lobby_player_team_item.h"
#include "units/team/team_edit_queue.h"
#include "units/team/team_setting_panel.h"

// Edits the current team without leaving the home lobby.
class LobbyGroupButton : public LobbyButton {
 public:
  void OnClick() override {
    // The panel is built on the first click and kept, so later clicks only reopen it. The team and
    // the callback are handed over just that once.
    if (!instancePanel_) {
      instancePanel_ = Instantiate(teamsettingPrefab_, parentPanel_)->Get<TeamSettingPanel>();
      instancePanel_->InventoryPanelSetting(UserInfoManager::Instance().GetMyTeam(),
                                            OnCallbackByTeamSettingPanel);
    }
    instancePanel_->OpenPanel(true);
  }

  // Static, so a late call from the panel needs no living button. It fetches the current team anew
  // each time.
  static void OnCallbackByTeamSettingPanel(const std::vector<UnitDataPtr>& teamunitlist,
                                           int slotindex) {
    const TeamDataPtr team = UserInfoManager::Instance().GetMyTeam();
    // The edit goes into the player's own team first, because the request below is built from that
    // object.
    WriteTeam(*team, teamunitlist, slotindex);
    TeamEditQueue::Send(TeamEditQueue::RequestFor(*team), true, [](bool saved) {
      if (saved) CLog::Log("ResponseTeamEdit Success");
    });
  }

  void Bind(Binder& bind) override {
    // The base class binds OnClick; without this call the click would not be bound.
    LobbyButton::Bind(bind);
    BIND_FIELD(teamsettingPrefab_);
    BIND_FIELD(parentPanel_);
  }

 private:
  TemplatePtr teamsettingPrefab_;
  Ref<SceneObject> parentPanel_;
  Ref<TeamSettingPanel> instancePanel_;
};
REGISTER_COMPONENT(LobbyGroupButton);
