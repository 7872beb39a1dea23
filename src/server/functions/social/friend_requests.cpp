// SPDX-License-Identifier: GPL-3.0-or-later
// Making and dropping friends. A request takes effect at once for the one who sends it; the other
// player gains a follower, and may add that follower back or turn them away.

#include "network/records/api_command.h"
#include "network/records/backend_function.h"
#include "network/records/friend_records.h"
#include "network/records/function_records.h"
#include "network/shared/template_text.h"
#include "platform/text/strings.h"
#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"
#include "server/functions/registry.h"
#include "server/functions/social/people.h"

namespace server {
namespace {

using namespace TemplateText;

constexpr int kRefusalDays = 1;
constexpr int kAccept = 1;

// Until when a player turns another away, keyed by the two.
Collection<DateTime> Refusals(const Context& context) {
  return context.Shared<DateTime>("friend_refusals");
}

// The code that the friend screen shows is the player id, which nobody can take. A public code is
// asked for after it, and answers only its one holder.
Profile FindTarget(const Context& context, const parameters::FriendRequest& params) {
  if (const auto profile = FindProfile(context, params.friend_id)) return *profile;
  if (params.request_type == APIFriendRequestReq::CODE) {
    const auto holder = context.HolderOf(UserKey::kPublicId, ToLower(Trim(params.friend_id)));
    if (const auto profile = holder ? FindProfile(context, holder->Id()) : std::nullopt)
      return *profile;
  }
  Refuse(FAILED_FIND_PUBLIC_ID);
}

void RequireOpenToRequests(const Context& context, const Player& target) {
  const auto refusedUntil = Refusals(context).Find(KeyOf(target, context.Caller().Id()));
  if (refusedUntil && context.Now() < *refusedUntil) Refuse(FRIEND_REFUSE);

  const auto waiting = std::ranges::count_if(
      target.Followers(), [&](const std::string& id) { return !target.FindFriend(id); });
  if (waiting >= CommonValues(context).max_request_friend_count) Refuse(OVER_FRIEND_REQUEST_COUNT);
}

// Waits that ran before, for a follower or a former friend, go on.
void AddFriend(const Context& context, const std::string& id) {
  const Player caller = context.Caller();
  const auto count = std::ranges::count_if(caller.Friends(), [&](const backend::Friend& added) {
    return !context.IsBuiltInFriend(added.friend_id);
  });
  if (count >= CommonValues(context).max_friend_count) Refuse(OVER_FRIEND_COUNT);

  FriendTags tags = TagsFor(context, id);
  tags.friend_type = PLAYER_TYPE::PLAYER;
  tags.friend_id = id;
  tags.created_at = context.Now().ToString();
  if (tags.help_expiry_at.empty()) tags.help_expiry_at = tags.created_at;
  if (tags.pvp_expiry_at.empty()) tags.pvp_expiry_at = tags.created_at;
  caller.AddFriend(id);
  SetTagsFor(context, id, tags);
}

std::vector<rows::NewFriend> RequestFriend(Context& context,
                                           const parameters::FriendRequest& params) {
  const Player caller = RegisteredCaller(context);
  const Profile target = FindTarget(context, params);
  if (target.id == caller.Id()) Refuse(INVALID_FRIEND_REQUEST);
  if (IsFriend(context, target.id)) Refuse(ALREADY_FRIEND);

  const std::optional<Player> player = context.FindPlayer(target.id);
  if (player && !IsFollower(context, target.id)) RequireOpenToRequests(context, *player);
  AddFriend(context, target.id);
  return {{target.nickname}};
}
REGISTER_CLOUD_FUNCTION(BackendFunction::FRIEND_REQUEST, RequestFriend);

// The form's sender has no message for "already a friend", which is what it wanted anyway.
std::vector<rows::NewFriend> RequestFriendByForm(Context& context,
                                                 const APIFriendRequestReq& request) {
  const parameters::FriendRequest params = {request.request_type, request.target};
  const Profile target = FindTarget(context, params);
  if (IsFriend(context, target.id)) return {{target.nickname}};
  return RequestFriend(context, params);
}
REGISTER_OLD_ROAD_COMMAND(APICommand::FRIEND_REQUEST, RequestFriendByForm);

void AnswerRequest(Context& context, const APIFriendAnswerReq& request) {
  const Player caller = RegisteredCaller(context);
  const std::optional<Player> applicant = context.FindPlayer(request.friend_id);
  if (!applicant || !IsFollower(context, applicant->Id())) Refuse(FAILED_FIND_FRIEND);
  if (IsFriend(context, applicant->Id())) return;

  if (request.answer == kAccept) return AddFriend(context, applicant->Id());
  applicant->RemoveFriend(caller.Id());
  Refusals(context).Put(KeyOf(caller, applicant->Id()), context.Now().AddDays(kRefusalDays),
                        caller.Id());
}
REGISTER_OLD_ROAD_COMMAND(APICommand::FRIEND_ANSWER, AnswerRequest);

// The waits are kept, so that dropping a friend and adding them again does not end them.
void RemoveFriend(Context& context, const parameters::FriendRemove& params) {
  const std::string& id = params.friend_id;
  if (context.IsBuiltInFriend(id)) Refuse(INVALID_FRIEND_REQUEST);
  const FriendTags tags = TagsFor(context, id);
  if (!context.Caller().RemoveFriend(id)) Refuse(FAILED_FIND_FRIEND);
  SetTagsFor(context, id, tags);
}
REGISTER_CLOUD_FUNCTION(BackendFunction::FRIEND_REMOVE, RemoveFriend);

}  // namespace
}  // namespace server
