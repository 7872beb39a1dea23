// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/helpers/helper_scroll_panel.h"

#include "battle_lobby/helpers/friend_scroll_item.h"
#include "battle_lobby/helpers/helper_scroll_item.h"
#include "battle_lobby/team/edit_player_team_for_battle_lobby.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/player/property_manager.h"
#include "framework/player/user_info_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_center_on_child.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_toggle.h"
#include "units/team/team_setting_panel.h"

namespace {

// Fills the lobby's helper panel with friends, side-kicks or the player's teams. Opening a tab
// first runs Reset, which drops the chosen helper and clears the list, and then builds and lays
// out the rows. Helper rows are made anew, while team rows are made once and then hidden or shown.
// In the team tab Update watches which row is centred and carries that team over to the player
// data, the buttons and the settings panel.
constexpr int kSecondsPerMinute = 60;
// A negative value counts as no rest, so a side-kick without a record on this device is usable.
constexpr int kNeverRested = -1;

// Those who can help come first; each group rises by level.
std::vector<FriendInfoPtr> FriendsToShow() {
  // A copy, so that removing and sorting leave the player's own list alone.
  std::vector<FriendInfoPtr> friends = UserInfoManager::Instance().GetFriendList();
  std::erase_if(friends, [](const FriendInfoPtr& info) { return info->follower; });
  std::ranges::stable_sort(friends, {}, [](const FriendInfoPtr& info) {
    // False sorts before true: a level 30 friend who is ready comes before a level 5 friend with
    // an hour left. Among the ready, level 5 comes before level 30, and equal levels keep their
    // order.
    return std::pair(info->helpRemainSec_ > 0, info->level_);
  });
  return friends;
}

}  // namespace

void HelperScrollPanel::Start() {
  const UserInfoManager& user = UserInfoManager::Instance();
  // Must be set before the first Update, which reads it without a check.
  teamCenterGrid = teamGrid->Get<UICenterOnChild>();
  ChooseTeam(user.currentEquipTeamIndex);

  // A player who comes back from combining units lands on the teams again. Otherwise friends open
  // first, and side-kicks only when the friend list is empty.
  if (SceneManager::Instance().prevSceneIndex_ == Define::SceneIndex::COMBINE_UNIT_SCENE) {
    TurnOnTab("TeamButton");
    InitTeamEditScrollView();
  } else if (!user.GetFriendList().empty()) {
    InitFriendHelperScrollView();
  } else {
    TurnOnTab("SideKickButton");
    InitSideKickHelperScrollView();
  }
}

// Follows the team that the player has paged to.
void HelperScrollPanel::Update() {
  const Ref<SceneObject> centred = teamCenterGrid->CenteredObject();
  // Most frames end here: either no row is centred or the same one still is.
  if (!centred || centred == centerObejct) return;
  // Remembered before the work below, so one page change is handled once.
  centerObejct = centred;

  const auto row = centred->Get<EditPlayerTeamForBattleLobby>();
  UserInfoManager::Instance().SetMyTeamIndex(row->teamIndex);
  ChooseTeam(row->teamIndex);
  row->UpdateTeam(row->GetCurrentTeamUnitList(), row->teamData->GetLeaderSlot(true));
}

void HelperScrollPanel::TurnOnTab(std::string_view name) {
  Owner().FindDescendant(name)->Get<UIToggle>()->SetValue(true);
}

// Leaves only the item coins committed: with a 500-coin side-kick and 300 for items, the sum goes
// from 800 back to 300.
void HelperScrollPanel::Reset() {
  helperTeamManager_->SetEmptyHelper();
  GlobalSceneDataManager::Instance().selectHelperInfo = nullptr;
  PropertyManager::Instance().CoinSubtraction(helperTeamManager_->GetSelectHelpItemPrice());
  ClearItem();
}

// Destroys the helper rows but only hides the team widgets, so the team tab has to show them again
// after Reset.
void HelperScrollPanel::ClearItem() {
  uiGrid_->Owner().DestroyChildren();
  ShowTeamWidgets(false);
}

// The two scroll views lie in the same place, and only one may take the touches.
void HelperScrollPanel::ShowTeamWidgets(bool shown) {
  groupSelectButtonGrid->Owner().SetActive(shown);
  teamEditButton->SetActive(shown);
  teamGrid->Owner().GetInParents<UIScrollView>()->Owner().SetActive(shown);
}

void HelperScrollPanel::LayOutRows() {
  uiGrid_->Reposition();
  uiGrid_->Owner().GetInParents<UIScrollView>()->ResetPosition();
}

void HelperScrollPanel::InitFriendHelperScrollView() {
  CLog::Log("InitFriendHelperScrollView");
  Reset();

  int npcCount = 0;
  for (const FriendInfoPtr& info : FriendsToShow()) {
    const Ref<SceneObject> row = Instantiate(friendHelperItemPrefab_, &uiGrid_->Owner());
    // The tutorial finds a helper by this name.
    if (info->playerType_ == Define::PlayerType::NPC && info->helpRemainSec_ <= 0) {
      // Counts from 1 in the order shown, and only those ready to help, so "NPC1" is the first
      // ready one in the list.
      row->SetName("NPC" + std::to_string(++npcCount));
    }
    // The division drops seconds: 3599 gives 59 minutes, and anything under 60 gives 0, which the
    // row treats as usable.
    row->Get<FriendScrollItem>()->InitFriendItem(
        helperTeamManager_, info->friendId_, info->nickname_, info->level_,
        UserInfoManager::Instance().GetFriendPhoto(info->friendId_),
        info->helpRemainSec_ / kSecondsPerMinute);
  }
  LayOutRows();
}

// A row left behind would offer a former friend for free, and the server would charge them as a
// side-kick.
void HelperScrollPanel::RefreshFriends() {
  // With another tab open nothing is rebuilt, as a rebuild would also drop the chosen helper. The
  // friend tab is built anew when it is next opened.
  if (Owner().FindDescendant("FriendButton")->Get<UIToggle>()->Value())
    InitFriendHelperScrollView();
}

void HelperScrollPanel::InitSideKickHelperScrollView() {
  CLog::Log("InitSideKickHelperScrollView");
  Reset();

  for (const HelperInfoPtr& info : UserInfoManager::Instance().GetHelperList()) {
    const Ref<SceneObject> row = Instantiate(helperItemPrefab_, &uiGrid_->Owner());
    // No rest is known from the list itself, so the device's record alone decides whether the row
    // rests.
    row->Get<HelperTimeScrollItem>()->InitHelperItem(helperTeamManager_, info,
                                                     info->profile_unit_id_, kNeverRested);
  }
  LayOutRows();
}

void HelperScrollPanel::InitTeamEditScrollView() {
  CLog::Log("InitTeamEditScrollView");
  Reset();
  ShowTeamWidgets(true);
  // Rows from an earlier visit are reused, and a second set would break the match between child
  // position and team index.
  if (teamGrid->Owner().ChildCount() == 0) CreateTeamRows();

  teamGrid->Reposition();
  // A negative index falls back to the first team. Setting centerObejct before the jump keeps
  // Update from treating the arrival as a page change.
  centerObejct =
      teamGrid->Owner().Child(std::max(0, UserInfoManager::Instance().currentEquipTeamIndex));
  teamCenterGrid->JumpTo(centerObejct);
}

void HelperScrollPanel::CreateTeamRows() {
  const UserInfoManager& user = UserInfoManager::Instance();
  for (int index = 0; index < user.GetMyTeamCount(); ++index) {
    const Ref<SceneObject> row = Instantiate(playerTeamPrefab, &teamGrid->Owner());
    row->SetName("Team" + std::to_string(index + 1));
    row->Get<EditPlayerTeamForBattleLobby>()->InitPlayerTeam(index, user.GetMyTeam(index));
  }
}

void HelperScrollPanel::ChooseTeam(int index) {
  SetGroupToggle(index);
  // The panel gets the team to edit and a callback that brings changes back to the centred row.
  teamSettingPanel->InventoryPanelSetting(
      UserInfoManager::Instance().GetMyTeam(index),
      WhileAlive(&HelperScrollPanel::OnCallbackByTeamSettingPanel));
}

void HelperScrollPanel::SetGroupToggle(int index) {
  for (const Ref<SceneObject>& button : groupSelectButtonGrid->Owner().Children()) {
    // Buttons are matched by their place among their siblings, so their order must follow the team
    // order.
    button->Get<UIToggle>()->SetValue(button->SiblingIndex() == index);
  }
}

void HelperScrollPanel::OnGroupSelectButtonClick(int teamNumber) {
  // The buttons count from 1: button 3 means index 2. Button 0 or one beyond the existing rows is
  // ignored, as are all of them until the team rows have been made.
  const int index = teamNumber - 1;
  if (index < 0 || index >= teamGrid->Owner().ChildCount()) return;
  SetGroupToggle(index);
  // Only scrolls; Update notices the newly centred row and then switches the team.
  teamCenterGrid->CenterOn(teamGrid->Owner().Child(index));
}

void HelperScrollPanel::OnCallbackByTeamSettingPanel(const std::vector<UnitDataPtr>& teamUnitList,
                                                     int leaderSlotIndex) {
  // Null until a team row has been centred. Start already fills the settings panel, so a change
  // can arrive before there is a row to update.
  if (centerObejct)
    centerObejct->Get<EditPlayerTeamForBattleLobby>()->UpdateTeam(teamUnitList, leaderSlotIndex);
}

void HelperScrollPanel::Bind(Binder& bind) {
  BIND_FIELD(helperItemPrefab_);
  BIND_FIELD(friendHelperItemPrefab_);
  BIND_FIELD(playerTeamPrefab);
  BIND_FIELD(uiGrid_);
  BIND_FIELD(teamGrid);
  BIND_FIELD(groupSelectButtonGrid);
  BIND_FIELD(teamEditButton);
  BIND_FIELD(teamSettingPanel);
  BIND_METHOD(InitFriendHelperScrollView);
  BIND_METHOD(InitSideKickHelperScrollView);
  BIND_METHOD(InitTeamEditScrollView);
  BIND_METHOD(OnGroupSelectButtonClick);
}

REGISTER_COMPONENT(HelperScrollPanel);
