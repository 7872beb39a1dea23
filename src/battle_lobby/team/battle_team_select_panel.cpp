// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/team/battle_team_select_panel.h"

#include "framework/player/user_info_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_center_on_child.h"
#include "platform/ui/ui_grid.h"
#include "units/team/lobby_player_team_item.h"
#include "units/team/team_edit_queue.h"
#include "units/team/team_setting_panel.h"

// Builds one row for each of the player's teams and keeps a single team editor bound to whichever
// row is centred. Update polls the centring component and rebinds the editor when the centred row
// changes. The editor's callback puts the edited units into that row and then queues the team for
// sending.
void BattleTeamSelectPanel::Start() {
  const UserInfoManager& user = UserInfoManager::Instance();
  for (int index = 0; index < user.GetMyTeamCount(); ++index) {
    const Ref<SceneObject> row = Instantiate(teamprefab, &cengerGrid_->Owner());
    row->Get<LobbyPlayerTeamItem>()->InitPlayerTeam(index, user.GetMyTeam(index), false);
    if (index == user.currentEquipTeamIndex) centerObejct = row;
  }
  // The rows need their places in the grid before the jump to the equipped team's row.
  cengerGrid_->Get<UIGrid>()->Reposition();
  if (centerObejct) cengerGrid_->JumpTo(centerObejct);
  BindEditor();
}

void BattleTeamSelectPanel::Update() {
  const Ref<SceneObject> centred = cengerGrid_->CenteredObject();
  // Without this test the editor would be set up again on every frame.
  if (centred == centerObejct) return;
  centerObejct = centred;
  BindEditor();
}

// The editor may be asked for before this panel's first frame, when it has no rows yet.
void BattleTeamSelectPanel::BindEditor() {
  if (!teamSettingPanel_) return;
  const TeamDataPtr team = centerObejct ? centerObejct->Get<LobbyPlayerTeamItem>()->GetTeamData()
                                        : UserInfoManager::Instance().GetMyTeam();
  teamSettingPanel_->InventoryPanelSetting(
      team, WhileAlive(&BattleTeamSelectPanel::OnCallbackByTeamSettingPanel));
}

void BattleTeamSelectPanel::OpenTeamEdit() {
  if (!teamSettingPanel_) {
    teamSettingPanel_ =
        Instantiate(teamSettingPanelPrefab_, Owner().Parent())->Get<TeamSettingPanel>();
    // The calls from Start and Update return early while there is no editor, so a new one gets its
    // first team and callback here, before it opens.
    BindEditor();
  }
  teamSettingPanel_->OpenPanel(true);
}

void BattleTeamSelectPanel::OnCallbackByTeamSettingPanel(
    const std::vector<UnitDataPtr>& teamunitlist, int slotindex) {
  if (!centerObejct) return;
  const auto row = centerObejct->Get<LobbyPlayerTeamItem>();
  row->UpdateTeam(teamunitlist, slotindex);
  // The request is built from the row's team data, so the row has to be updated first.
  TeamEditQueue::Send(TeamEditQueue::RequestFor(*row->GetTeamData()), true);
}

// Team numbers count from 1 and rows from 0, so number 3 equips team 2 and centres child 2. The
// editor is not touched here; Update rebinds it once the grid reports the new centre.
void BattleTeamSelectPanel::OnGroupSelectButton(int teamNumber) {
  const Ref<SceneObject> row = cengerGrid_->Owner().Child(teamNumber - 1);
  UserInfoManager::Instance().SetMyTeamIndex(teamNumber - 1);
  cengerGrid_->CenterOn(row);
}

void BattleTeamSelectPanel::Bind(Binder& bind) {
  BIND_FIELD(cengerGrid_);
  BIND_FIELD(teamprefab);
  BIND_FIELD(teamSettingPanelPrefab_);
  BIND_METHOD(OnGroupSelectButton);
}

REGISTER_COMPONENT(BattleTeamSelectPanel);
