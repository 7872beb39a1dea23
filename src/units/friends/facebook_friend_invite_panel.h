// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/services/facebook_manager.h"
#include "network/records/friend_records.h"
#include "units/friends/player_row.h"

class FriendTeamInfoCollider;
class UIGrid;

// Signs in to the social network and lists the friends there who also play.
class FacebookFriendInvitePanel : public Component {
 public:
  void FacebookLogin();
  void UpdateScrollView();
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void FacebookLoginCallback(bool bSuc);
  void FacebookMyInfoCallback(const FacebookManager::User& info);
  void FacebookFriendInfoCallback(const std::vector<FacebookManager::User>& friends);
  void RequestPlayerFacebookFriendList();
  void InitFacebookScrollView(const std::vector<rows::SocialFriend>& facebookGameFriendList);

  Ref<SceneObject> facebookLoginButton_;
  Ref<SceneObject> networkLoadingOb_;
  Ref<UIGrid> uiGrid_;
  TemplatePtr facebookScrollItem;
};

// One of those friends, with the button that sends a request.
class FacebookFriendScrollItem : public PlayerRow {
 public:
  void InitItem(Ref<FacebookFriendInvitePanel> parentpanel, FacebookManager::User socialFriend,
                std::string playerId, int playerLevel);
  const std::string& GetPlayerId() const { return playerId_; }
  void SendFriendRequest();
  void Bind(Binder& bind) override;

 private:
  void Update() override;
  void ResponsFriendRequest(int result);

  Ref<FriendTeamInfoCollider> friendTeamCollider;
  Ref<FacebookFriendInvitePanel> parentPanel_;
  FacebookManager::User socialFriend_;  // whose photo may arrive later
  std::string playerId_;
  bool bSetPhoto_ = false;
};
