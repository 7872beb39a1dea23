// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/friends/friend_invite_message_panel.h"

#include "framework/player/new_mark_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "network/client/network_processer.h"
#include "network/records/friend_records.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_grid.h"
#include "units/friends/friend_main_panel.h"
#include "units/friends/friend_team_info_panel.h"

namespace {

// Shows received friend requests as rows and carries out the player's answer to each. An answer
// handed to the panel becomes FriendInfo entries in requestFriendList_, from which the rows are
// built. Accepting or rejecting goes from the row to the server, and only after a good answer are
// the player's data, the row and the friend screen brought up to date, in that order.
std::string RequestMark(const std::string& playerId) {
  return "Invite" + playerId;
}

// Only these five fields are filled. The others, such as playerType_ and follower, keep their
// defaults, and the friend list uses both to place a row.
FriendInfoPtr InfoOf(const rows::FriendApplicant& row) {
  const auto info = std::make_shared<FriendInfo>();
  info->friendId_ = row.player_id;
  info->level_ = row.level;
  info->nickname_ = row.nick;
  info->stageId_ = row.stage_id;
  info->profileUnitId_ = row.profile_unit_id;
  return info;
}

// Brings the local data in line with an accepted request without reading the lists again. The old
// entry goes first, so that the player is not listed twice, and the new friend is taken out of the
// helpers.
void Befriend(const FriendInfoPtr& info) {
  UserInfoManager& user = UserInfoManager::Instance();
  user.RemoveFriend(info->friendId_);  // who was listed as a follower until now
  user.AddFriend(info);
  std::vector<HelperInfoPtr> helpers = user.GetHelperList();
  std::erase_if(helpers, [&](const auto& helper) { return helper->helperId_ == info->friendId_; });
  user.SetHelperList(std::move(helpers));
}

}  // namespace

void FriendInviteMessagePanel::OnEnable() {
  mainPanel_->HideInviteMark();
  // Requests are kept only until the panel is next enabled. It then starts empty and shows the
  // no-message object until an answer is handed in.
  requestFriendList_.clear();
  ShowRequests();
}

void FriendInviteMessagePanel::ResponsFriendRequestReceiveAll(const Answer& answer) {
  const auto response = NetworkProcesser::RecvProcess<APIFriendRequestReceiveAllRes>(answer);
  if (response.IsError()) return;
  for (const rows::FriendApplicant& row : response.field) {
    // Player "77" is marked under "Invite77". InitItem builds the same key through RequestMark, so
    // both must keep using that function.
    NewMarks(NewMarkManager::FRIEND).AddData(RequestMark(row.player_id));
    requestFriendList_.push_back(InfoOf(row));
  }
  // The marks and the list are updated even when the panel has gone; only the drawing needs it
  // alive.
  if (!IsDestroyed()) ShowRequests();
}

void FriendInviteMessagePanel::ShowRequests() {
  messagePanel_->SetActive(!requestFriendList_.empty());
  noMessagePanel_->SetActive(requestFriendList_.empty());
  // The rows are rebuilt from the list each time, so the old ones have to go first or they would
  // appear twice.
  uiGrid_->Owner().DestroyChildren();
  for (const FriendInfoPtr& info : requestFriendList_) {
    Instantiate(inviteScrollItem_, uiGrid_->Owner())
        ->Get<RequestFriendScrollItem>()
        ->InitItem(this, info, UnitPhoto::GetProfilePhoto(info->profileUnitId_));
  }
  uiGrid_->Reposition();
}

void FriendInviteMessagePanel::UpdateMessageScrollView() {
  uiGrid_->Reposition();
  // An accepted request changes the friend list and its count, so the main panel is redrawn as
  // well.
  mainPanel_->UpdateFriendScrollView();
}

void FriendInviteMessagePanel::Bind(Binder& bind) {
  BIND_FIELD(uiGrid_);
  BIND_FIELD(inviteScrollItem_);
  BIND_FIELD(mainPanel_);
  BIND_FIELD(messagePanel_);
  BIND_FIELD(noMessagePanel_);
}

void RequestFriendScrollItem::InitItem(Ref<FriendInviteMessagePanel> parent, FriendInfoPtr info,
                                       PicturePtr texture) {
  parentPanel_ = parent;
  friendInfo_ = std::move(info);
  ShowPhoto(std::move(texture));
  ShowPlayer(friendInfo_->nickname_, friendInfo_->level_);
  // GetPlayerId() reads friendInfo_, which therefore has to be set before this line.
  friendTeamCollider->SetData(GetPlayerId(), friendInfo_->nickname_, friendInfo_->level_);
  NewMarks(NewMarkManager::FRIEND).IdentifyData(RequestMark(GetPlayerId()));
}

void RequestFriendScrollItem::RequestAnswer(bool accept) {
  APIFriendAnswerReq request;
  request.friend_id = GetPlayerId();
  request.answer = accept ? 1 : 0;
  NetworkProcesser::Request<APIFriendAnswerRes>(APICommand::FRIEND_ANSWER, request)
      .Then(Callback([this, accept](const auto& answer) {
        if (answer) ResponsFriendAnswer(accept);
      }));
}

void RequestFriendScrollItem::ResponsFriendAnswer(bool accepted) {
  // Must come before the parent's update, which rebuilds the friend list from the data changed
  // here. A rejection skips it, but the row leaves all the same.
  if (accepted) Befriend(friendInfo_);
  if (!IsDestroyed()) Owner().Destroy();
  if (parentPanel_) parentPanel_->UpdateMessageScrollView();
}

void RequestFriendScrollItem::Bind(Binder& bind) {
  PlayerRow::Bind(bind);
  BIND_FIELD(friendTeamCollider);
  BIND_METHOD(SendAccept);
  BIND_METHOD(SendReject);
}

REGISTER_COMPONENT(FriendInviteMessagePanel);
REGISTER_COMPONENT(RequestFriendScrollItem);
