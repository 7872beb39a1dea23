// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/friend_info.h"
#include "units/friends/player_row.h"

struct Answer;
class FriendMainPanel;
class FriendTeamInfoCollider;
class UIGrid;

// The friend requests that the player has received. Nothing asks the server for them at present,
// so the list is empty unless it is handed an answer.
class FriendInviteMessagePanel : public Component {
 public:
  void ResponsFriendRequestReceiveAll(const Answer& answer);
  void UpdateMessageScrollView();
  void Bind(Binder& bind) override;

 private:
  void OnEnable() override;
  void ShowRequests();

  Ref<UIGrid> uiGrid_;
  TemplatePtr inviteScrollItem_;
  Ref<FriendMainPanel> mainPanel_;
  Ref<SceneObject> messagePanel_;
  Ref<SceneObject> noMessagePanel_;
  std::vector<FriendInfoPtr> requestFriendList_;
};

// One such request, to accept or to reject.
class RequestFriendScrollItem : public PlayerRow {
 public:
  void InitItem(Ref<FriendInviteMessagePanel> parent, FriendInfoPtr info, PicturePtr texture);
  const std::string& GetPlayerId() const { return friendInfo_->friendId_; }
  const FriendInfoPtr& GetFirendInfo() const { return friendInfo_; }
  void SendAccept() { RequestAnswer(true); }
  void SendReject() { RequestAnswer(false); }
  void Bind(Binder& bind) override;

 private:
  void RequestAnswer(bool accept);
  void ResponsFriendAnswer(bool accepted);

  Ref<FriendTeamInfoCollider> friendTeamCollider;
  Ref<FriendInviteMessagePanel> parentPanel_;
  FriendInfoPtr friendInfo_;
};
