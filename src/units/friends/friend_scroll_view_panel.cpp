// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/friends/friend_scroll_view_panel.h"

#include "framework/dialogs/dialog_manager.h"
#include "framework/player/new_mark_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/text/format.h"
#include "platform/ui/ui_grid.h"
#include "units/friends/friend_team_info_panel.h"
#include "units/friends/friendship.h"

namespace Message = Define::StringMessage;

// Builds the friend list from UserInfoManager's data and handles the farewell button of each row.
// The whole grid is cleared and filled again on every call, so it can be called after any change
// to that data. A confirmed farewell goes through RemoveFriendship, and the screen is refreshed
// when that is done.
void FriendScrollViewPanel::InitFriendScrollView() {
  const std::vector<FriendInfoPtr>& friends = UserInfoManager::Instance().GetFriendList();
  friendPanel_->SetActive(!friends.empty());
  noFriendPanel_->SetActive(friends.empty());
  uiGrid_->Owner().DestroyChildren();

  // Split by the player's type, not by taking the last four: a list that the server answered
  // without its four built-in friends still lists every player.
  std::vector<FriendInfoPtr> builtIn;
  // Followers are left out. Player A, built-in of level 30, a follower, built-in of level 10,
  // player B gives the rows A, B, level 10, level 30.
  for (const FriendInfoPtr& info : friends) {
    if (info->playerType_ == Define::PlayerType::NPC) {
      builtIn.push_back(info);
    } else if (!info->follower) {
      AddRow(info);
    }
  }
  // A stable sort keeps built-in friends of the same level in the order of the list.
  std::ranges::stable_sort(builtIn, {}, &FriendInfo::level_);
  for (const FriendInfoPtr& info : builtIn) AddRow(info);
  uiGrid_->Reposition();
}

void FriendScrollViewPanel::AddRow(const FriendInfoPtr& info) {
  Instantiate(friendScrollItem, uiGrid_->Owner())
      ->Get<FriendSceneFriendScrollItem>()
      ->InitItem(info, UserInfoManager::Instance().GetFriendPhoto(info->friendId_));
}

void FriendScrollViewPanel::Bind(Binder& bind) {
  BIND_FIELD(uiGrid_);
  BIND_FIELD(friendScrollItem);
  BIND_FIELD(friendPanel_);
  BIND_FIELD(noFriendPanel_);
}

void FriendSceneFriendScrollItem::InitItem(FriendInfoPtr info, PicturePtr texture) {
  friendInfo_ = std::move(info);
  ShowPhoto(std::move(texture));
  ShowPlayer(friendInfo_->nickname_, friendInfo_->level_);
  // Friends are marked under the bare player id, whereas received requests in the same set carry
  // the prefix "Invite".
  NewMarks(NewMarkManager::FRIEND).IdentifyData(friendInfo_->friendId_);
  const bool isBuiltIn = friendInfo_->playerType_ == Define::PlayerType::NPC;
  // Built-in friends cannot be parted with, so their rows hide the button. The child is found by
  // name, which must match the one in the template.
  Owner().FindChild("wakareruButton")->SetActive(!isBuiltIn);
}

void FriendSceneFriendScrollItem::OnShowInfo() {
  FriendTeamInfoPanel::Open(friendInfo_->friendId_, friendInfo_->nickname_, friendInfo_->level_);
}

void FriendSceneFriendScrollItem::OnWakareruClick() {
  DialogManager::Instance().AddDialog(
      "DefaultYesNo", Message::CONFIRM_DELETE_FRIEND,
      Callback(&FriendSceneFriendScrollItem::DeleteFriendMsgBoxCallback));
}

void FriendSceneFriendScrollItem::DeleteFriendMsgBoxCallback(const std::string& buttonId) {
  // Any other button leaves the friendship as it is.
  if (buttonId != "Yes") return;
  // The nickname is copied and the row itself is not captured, because the refresh rebuilds the
  // list and the row may be gone by the time the message is put together.
  RemoveFriendship(friendInfo_->friendId_, [nickname = friendInfo_->nickname_] {
    if (!RefreshFriendScreen()) return;
    DialogManager::Instance().AddDialog("DefaultOk",
                                        FormatText(Message::EXECUTED_DELETE_FRIEND, nickname));
  });
}

void FriendSceneFriendScrollItem::Bind(Binder& bind) {
  PlayerRow::Bind(bind);
  BIND_METHOD(OnShowInfo);
  BIND_METHOD(OnWakareruClick);
}

REGISTER_COMPONENT(FriendScrollViewPanel);
REGISTER_COMPONENT(FriendSceneFriendScrollItem);
