// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/facebook_manager.h"

#include "platform/engine/picture.h"
#include "platform/web/web_request.h"

// Passes on the end of initialising, drops the screens' callbacks, empties and searches the friend
// lists, and fetches the photo of an invitable friend.
void FacebookManager::OnInitComplete() const {
  if (initCallback_) initCallback_();
}

void FacebookManager::CallbackClear() {
  initCallback_ = {};
  loginCallback_ = {};
  requestMyInfoCallback_ = {};
  requestFriendInfoCallback_ = {};
  requestInvitableFriendInfoCallback_ = {};
  requestInviteCallback_ = {};
  postScreenCallback_ = {};
  feedLinkScreenCallback_ = {};
}

void FacebookManager::Logout() {
  friendInfoList_.clear();
  invitableFriendInfoList_.clear();
}

// Goes through the list in order and gives null for an unknown id. The search reads id_ through
// each pointer, so the list must hold no null entry.
FacebookManager::User FacebookManager::GetFriendInfoById(const std::string& id) const {
  const auto match = std::ranges::find(friendInfoList_, id, &FacebookUserInfo::id_);
  return match == friendInfoList_.end() ? nullptr : *match;
}

Task FacebookManager::RequestMyPhoto() {
  co_await NextFrame();
}

Task FacebookManager::RequestFriendPhoto(int) {
  co_await NextFrame();
}

// The task holds its own share of the record, which therefore outlives the wait even if Logout
// empties the list meanwhile.
Task FacebookManager::DownloadInvitableFriendPhoto(Invitable info) {
  const WebRequest request = WebRequest::Get(info->photoUrl_);
  co_await WaitUntil([&] { return request.IsDone(); });
  info->photo_ = Picture::FromPng(request.Body());
}
