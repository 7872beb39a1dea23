// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/friends/friend_main_panel.h"

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/player/new_mark_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/friend_records.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"
#include "units/friends/friend_scroll_view_panel.h"
#include "units/friends/friendship.h"

namespace {

// Keeps the counts and the new-request mark of the friend screen, and notes whether the friend
// list changed while the screen was open. The list size is taken on creation and compared on
// destruction; a difference leaves a flag for the lobby. Other panels call in to redraw the list
// and count after a change.
constexpr char kUnseenRequestsMark[] = "InviteMessageNew";

}  // namespace

void FriendMainPanel::OnCreate() {
  backupFriendCount_ = UserInfoManager::Instance().GetFriendList().size();
}

void FriendMainPanel::Start() {
  NewInfo& marks = NewMarks(NewMarkManager::FRIEND);
  const bool hasUnseenRequests = marks.IsNewById(kUnseenRequestsMark);
  // The mark is read first and then deleted, so it is shown on one opening of the screen and not
  // on the next.
  if (hasUnseenRequests) marks.DeleteData(kUnseenRequestsMark);
  inviteButtonNewmark_->SetActive(hasUnseenRequests);
  ShowFriendCount();
  // Stands until ResponsFriendRequestReceiveAll() is handed an answer.
  requestCountLabel_->SetText("0/0");
}

void FriendMainPanel::OnDestroy() {
  // Existing() may give null, for instance when the manager has gone before this panel, and then
  // there is nothing to compare.
  const Ref<UserInfoManager> user = UserInfoManager::Existing();
  // Both sizes count every entry, followers and built-in friends too. With 12 on opening and 13 on
  // closing, the flag is set.
  if (user && user->GetFriendList().size() != backupFriendCount_) {
    GlobalSceneDataManager::Instance().bRequestFriendInLobby = true;
  }
}

void FriendMainPanel::UpdateFriendScrollView() {
  friendScrollViewPanel_->InitFriendScrollView();
  ShowFriendCount();
}

void FriendMainPanel::ShowFriendCount() {
  friendCountLabel_->SetText(
      fmt::format("{}/{}", CountFriends(), ScCommValuse::Get().maxLimitFriendCount));
}

void FriendMainPanel::ResponsFriendRequestReceiveAll(const Answer& answer) {
  const auto response = NetworkProcesser::RecvProcess<APIFriendRequestReceiveAllRes>(answer);
  if (response.IsError() || IsDestroyed()) return;
  // Three rows under a limit of 20 read "3/20".
  requestCountLabel_->SetText(
      fmt::format("{}/{}", response.field.size(), ScCommValuse::Get().maxLimitFriendRequestCount));
}

void FriendMainPanel::Bind(Binder& bind) {
  BIND_FIELD(friendScrollViewPanel_);
  BIND_FIELD(inviteButtonNewmark_);
  BIND_FIELD(friendCountLabel_);
  BIND_FIELD(requestCountLabel_);
}

REGISTER_COMPONENT(FriendMainPanel);
