// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/friends/friendship.h"

#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/friend_records.h"
#include "network/shared/string_message.h"
#include "platform/engine/scene.h"
#include "rules/content/friend_function.h"
#include "units/friends/friend_main_panel.h"

namespace {

namespace Message = Define::StringMessage;

// Decides which entries of the profile's friend list are real friends, pairs the server's refusal
// codes with their messages, and removes friends. One predicate serves both the count and the
// check for removal, so the two can't disagree. The table below is likewise the single source for
// the list of codes and for the text lookup.
const std::map<int, const char*> kRefusals = {
    {ResponseCode::ALREADY_FRIEND, Message::ALREADY_FRIEND},
    {ResponseCode::OVER_FRIEND_COUNT, Message::MAX_FRIEND_OVER},
    {ResponseCode::INVALID_FRIEND_REQUEST, Message::CANT_MY_CODE},
    {ResponseCode::FAILED_FIND_PUBLIC_ID, Message::NOT_FOUND_FRIEND_CODE},
    {ResponseCode::OVER_FRIEND_REQUEST_COUNT, Message::FRIEND_OVER_REQUEST},
    {ResponseCode::FRIEND_REFUSE, Message::FRIEND_REFUSE},
};

// A null entry gives false, so IsRemovableFriend can pass its lookup result straight in.
bool IsChosenFriend(const FriendInfoPtr& info) {
  return info && !info->follower && info->playerType_ != Define::PlayerType::NPC;
}

}  // namespace

// Counted by the player's type rather than as the list's length less four, so that a list without
// the built-in friends counts 0, never a negative number.
int CountFriends() {
  const auto& friends = UserInfoManager::Instance().GetFriendList();
  // With four NPCs, two followers and three other players in the list, this gives 3.
  return static_cast<int>(std::ranges::count_if(friends, IsChosenFriend));
}

bool IsRemovableFriend(const std::string& playerId) {
  return IsChosenFriend(UserInfoManager::Instance().GetFriendInfo(playerId));
}

std::vector<int> FriendRefusalCodes() {
  std::vector<int> codes;
  // The codes come out in ascending order, as the map is sorted by key.
  for (const auto& [code, text] : kRefusals) codes.push_back(code);
  return codes;
}

std::vector<int> OtherSideRefusalCodes() {
  return {ResponseCode::FRIEND_REFUSE, ResponseCode::OVER_FRIEND_REQUEST_COUNT};
}

const char* FriendRefusalText(int code) {
  // Throws std::out_of_range for a code that has no entry, so pass only codes from
  // FriendRefusalCodes.
  return kRefusals.at(code);
}

void RemoveFriendship(const std::string& friendId, std::function<void()> onRemoved) {
  APIFriendDeleteReq request;
  request.friend_id = friendId;
  // The callback owns copies of the id and of onRemoved, because the answer can arrive after this
  // function has returned.
  NetworkProcesser::Request<APIFriendDeleteRes>(
      APICommand::FRIEND_DELETE, request, FriendFunction::friend_delete,
      {.handledCodes = {ResponseCode::FAILED_FIND_FRIEND}})
      .Then([friendId, onRemoved](const auto& answer) {
        // On failure the profile stays as it was and onRemoved doesn't run.
        if (!answer) return;
        // The profile changes before onRemoved, so that a callback which redraws or counts friends
        // finds the player gone.
        UserInfoManager::Instance().RemoveFriend(friendId);
        onRemoved();
      });
}

bool RefreshFriendScreen() {
  const Ref<FriendMainPanel> screen = Scene::FindFirst<FriendMainPanel>();
  if (screen) screen->UpdateFriendScrollView();
  return static_cast<bool>(screen);
}
