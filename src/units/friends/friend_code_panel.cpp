// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/friends/friend_code_panel.h"

#include "framework/dialogs/dialog_manager.h"
#include "framework/player/profile_fill.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/video_manager.h"
#include "network/client/network_processer.h"
#include "network/shared/define.h"
#include "network/shared/string_message.h"
#include "platform/backend/backend.h"
#include "platform/engine/binder.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_label.h"
#include "rules/content/friend_function.h"
#include "units/friends/friendship.h"

namespace {

namespace Message = Define::StringMessage;

// Turns a typed friend code into a friendship in a fixed order: check the text, look the code up,
// play a video, send the request, read the friend list again, then show the result. Each step
// starts from the answer to the one before. friendCode_ and messageRequest_ carry the code and the
// closing message across those waits.
void Tell(std::string_view text) {
  DialogManager::Instance().AddDialog("DefaultOk", text);
}

// Counts UTF-16 units rather than bytes, so a letter that takes two bytes in UTF-8 counts as one.
// Any length in the list is accepted.
bool HasCodeLength(const std::string& code) {
  const int length = Utf16Length(code);
  return std::ranges::count(Define::Constants::PLAYER_CODE_LENGTH_LIST, length) > 0;
}

}  // namespace

void FriendCodePanel::Start() {
  myCodeLabel_->SetPlainText(UserInfoManager::Instance().PlayerId);
}

void FriendCodePanel::SendInputCode() {
  // Upper case makes the comparison and the lookup below independent of how the code was typed:
  // "ab12" is handled as "AB12".
  friendCode_ = ToUpper(friendCodeInput_->Value());
  if (friendCode_.empty()) return Tell(Message::PLZ_INPUT_CODE);
  if (!HasCodeLength(friendCode_)) return Tell(Message::ERR_FRIEND_CODE_LENGTH);
  if (friendCode_ == UserInfoManager::Instance().PlayerId) {
    ClearInput();
    return Tell(Message::CANT_MY_CODE);
  }
  // The code is looked up before the video, so that nobody watches one for a code that leads
  // nowhere. Only whether a profile came back is passed on, not its content.
  backend::ReadProfile(friendCode_).Then(WhileAlive([this](const auto& profile) {
    OnCodeLookedUp(static_cast<bool>(profile));
  }));
}

void FriendCodePanel::OnCodeLookedUp(bool found) {
  if (!found) return Tell(Message::NOT_FOUND_FRIEND_CODE);
  const FriendInfoPtr known = UserInfoManager::Instance().GetFriendInfo(friendCode_);
  // An entry marked as follower is not yet a friend, so the request may still go out to that
  // player.
  if (known && !known->follower) {
    ClearInput();
    return Tell(Message::ALREADY_FRIEND);
  }
  VideoManager::Instance().PlayVideo(Callback(&FriendCodePanel::RequestFriend));
}

void FriendCodePanel::RequestFriend() {
  APIFriendRequestReq request;
  request.target = friendCode_;
  request.request_type = APIFriendRequestReq::CODE;
  NetworkProcesser::Request<APIFriendRequestRes>(APICommand::FRIEND_REQUEST, request,
                                                 FriendFunction::friend_request,
                                                 {.handledCodes = FriendRefusalCodes()})
      .Then(Callback(&FriendCodePanel::ResponsFriendRequest));
}

void FriendCodePanel::ResponsFriendRequest(const backend::Result<APIFriendRequestRes>& answer) {
  if (!answer) return;
  if (answer->IsError()) {
    // The answer can arrive after the panel has gone, and then the refusal is not shown. A success
    // carries on regardless, because the friend list has to be read again either way.
    if (!IsDestroyed()) Tell(FriendRefusalText(answer->result));
    return;
  }
  messageRequest_ = answer->field.at(0).nick + Message::SUCCESS_REQUEST_FRIEND;
  RequestMyFriend();
  ClearInput();
}

void FriendCodePanel::RequestMyFriend() {
  NetworkProcesser::Request<APIFriendAllRes>(APICommand::FRIEND_ALL, APIFriendAllReq(),
                                             FriendFunction::friend_all)
      .Then(Callback(&FriendCodePanel::ResponsFriendAll));
}

void FriendCodePanel::ResponsFriendAll(const backend::Result<APIFriendAllRes>& answer) {
  if (!answer) return;
  ClearInput();
  // The player's data takes the new list before the screen is refreshed. The stored message
  // appears only if RefreshFriendScreen() reports true.
  ProfileFill::Friends(*answer);
  if (RefreshFriendScreen()) Tell(messageRequest_);
}

void FriendCodePanel::ClearInput() {
  // Also reached from answers that outlive the panel, when the input field may no longer exist.
  if (friendCodeInput_) friendCodeInput_->SetValue("");
}

void FriendCodePanel::Bind(Binder& bind) {
  BIND_FIELD(myCodeLabel_);
  BIND_FIELD(friendCodeInput_);
  BIND_METHOD(SendInputCode);
  BIND_METHOD(OnRequestFriend);
}

REGISTER_COMPONENT(FriendCodePanel);
