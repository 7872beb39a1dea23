// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/friends/facebook_friend_invite_panel.h"

#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/account_records.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_grid.h"
#include "shop/options/option_dlg.h"
#include "units/friends/friend_team_info_panel.h"
#include "units/friends/friendship.h"

// Fills the panel with the player's social friends who also play, and handles the request button
// of each row. A signed-in player goes straight to the list, while others go through a chain of
// FacebookManager callbacks that ends at the same place. The ids held by FacebookManager are sent
// to the game server, whose answer pairs them with player ids and levels, and one row is made per
// pair. A row that has sent its request removes itself and asks the panel to lay out the grid
// again.
void FacebookFriendInvitePanel::Start() {
  const bool signedIn = FacebookManager::Instance().IsLogin();
  facebookLoginButton_->SetActive(!signedIn);
  if (signedIn) RequestPlayerFacebookFriendList();
}

// Sets up three steps, each started by the callback of the one before: sign in, read the player's
// own record, read the friends. The loading object stays up until the last step, or until the
// sign-in fails.
void FacebookFriendInvitePanel::FacebookLogin() {
  using Panel = FacebookFriendInvitePanel;
  FacebookManager& social = FacebookManager::Instance();
  networkLoadingOb_->SetActive(true);
  // The slots belong to the shared FacebookManager, so callbacks set earlier are dropped before
  // this panel's own go in. All three must be in place before Login() starts the chain.
  social.CallbackClear();
  social.loginCallback_ = WhileAlive(&Panel::FacebookLoginCallback);
  social.requestMyInfoCallback_ = WhileAlive(&Panel::FacebookMyInfoCallback);
  social.requestFriendInfoCallback_ = WhileAlive(&Panel::FacebookFriendInfoCallback);
  social.Login();
}

void FacebookFriendInvitePanel::FacebookLoginCallback(bool bSuc) {
  CLog::Log(fmt::format("Facebook Login : {}", bSuc));
  if (bSuc) return FacebookManager::Instance().RequestMyInfo();
  // Reached only when the sign-in failed. The login button is still shown, so the player can try
  // again.
  networkLoadingOb_->SetActive(false);
}

void FacebookFriendInvitePanel::FacebookMyInfoCallback(const FacebookManager::User& info) {
  OptionDlg::RegistFacebookId();
  UserInfoManager::Instance().FacebookId = info->id_;
  FacebookManager::Instance().RequestFriendInfo();
}

void FacebookFriendInvitePanel::FacebookFriendInfoCallback(
    const std::vector<FacebookManager::User>&) {
  facebookLoginButton_->SetActive(false);
  RequestPlayerFacebookFriendList();
  networkLoadingOb_->SetActive(false);
}

void FacebookFriendInvitePanel::RequestPlayerFacebookFriendList() {
  APIPlayerFaceookFriendReq request;
  for (const FacebookManager::User& user : FacebookManager::Instance().GetFriendInfoList()) {
    request.facebook_friend_id_list.push_back(user->id_);
  }
  // With no social friends there is nothing to match, so no request is sent and the grid stays as
  // it is.
  if (request.facebook_friend_id_list.empty()) return;
  NetworkProcesser::Request<APIPlayerFaceookFriendRes>(APICommand::PLAYER_FACEBOOK_FRIEND, request)
      .Then(WhileAlive([this](const auto& answer) {
        if (answer) InitFacebookScrollView(answer->field);
      }));
}

void FacebookFriendInvitePanel::InitFacebookScrollView(
    const std::vector<rows::SocialFriend>& facebookGameFriendList) {
  const FacebookManager& social = FacebookManager::Instance();
  // The answer comes later than the request, and the names and photos come from FacebookManager,
  // so the sign-in is checked again here.
  if (!social.IsLogin()) return;
  for (const rows::SocialFriend& player : facebookGameFriendList) {
    const Ref<SceneObject> row = Instantiate(facebookScrollItem, uiGrid_->Owner());
    const FacebookManager::User known = social.GetFriendInfoById(player.fb_id);
    if (!known) return CLog::Error("InitFacebookScrollView - Facebook Friend Error");
    row->Get<FacebookFriendScrollItem>()->InitItem(this, known, player.player_id, player.level);
  }
  UpdateScrollView();
}

void FacebookFriendInvitePanel::UpdateScrollView() {
  uiGrid_->Reposition();
}

void FacebookFriendInvitePanel::Bind(Binder& bind) {
  BIND_FIELD(facebookLoginButton_);
  BIND_FIELD(networkLoadingOb_);
  BIND_FIELD(uiGrid_);
  BIND_FIELD(facebookScrollItem);
  BIND_METHOD(FacebookLogin);
}

void FacebookFriendScrollItem::InitItem(Ref<FacebookFriendInvitePanel> parentpanel,
                                        FacebookManager::User socialFriend, std::string playerId,
                                        int playerLevel) {
  parentPanel_ = parentpanel;
  socialFriend_ = std::move(socialFriend);
  playerId_ = std::move(playerId);
  // The parameters have been moved from by now, so this line and the next read the members.
  friendTeamCollider->SetData(playerId_, socialFriend_->name_, playerLevel);
  ShowPlayer(socialFriend_->name_, playerLevel);
}

void FacebookFriendScrollItem::Update() {
  // The photo may be missing when the row is filled, so it is looked for on each update until it
  // is there. bSetPhoto_ then ends the polling, and a row not yet filled is passed over.
  if (bSetPhoto_ || !socialFriend_ || !socialFriend_->photo_) return;
  ShowPhoto(socialFriend_->photo_);
  bSetPhoto_ = true;
}

void FacebookFriendScrollItem::SendFriendRequest() {
  APIFriendRequestReq request;
  request.target = playerId_;
  request.request_type = APIFriendRequestReq::ID;
  // The refusal codes are passed as handled because ResponsFriendRequest shows its own text for
  // them.
  NetworkProcesser::Request<APIFriendRequestRes>(APICommand::FRIEND_REQUEST, request,
                                                 {.handledCodes = OtherSideRefusalCodes()})
      .Then(WhileAlive([this](const auto& answer) {
        if (answer) ResponsFriendRequest(answer->result);
      }));
}

void FacebookFriendScrollItem::ResponsFriendRequest(int result) {
  if (result != 0) {
    DialogManager::Instance().AddDialog("DefaultOk", FriendRefusalText(result));
    return;
  }
  // Zero means that the request was taken, so the row leaves the list and the panel arranges the
  // rest.
  Owner().Destroy();
  parentPanel_->UpdateScrollView();
}

void FacebookFriendScrollItem::Bind(Binder& bind) {
  PlayerRow::Bind(bind);
  BIND_FIELD(friendTeamCollider);
  BIND_METHOD(SendFriendRequest);
}

REGISTER_COMPONENT(FacebookFriendInvitePanel);
REGISTER_COMPONENT(FacebookFriendScrollItem);
