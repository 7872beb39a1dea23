// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the players among one's friends on the social network.

#include <set>

#include "network/records/account_records.h"
#include "network/records/api_command.h"
#include "network/records/friend_records.h"
#include "network/shared/response_code.h"
#include "server/functions/common/player_data.h"
#include "server/functions/registry.h"
#include "server/functions/social/people.h"

namespace server {
namespace {

// A social network's ids are a few dozen characters at most; the link is kept for good.
constexpr std::size_t kMaxSocialIdBytes = 128;

// A social id names one player, so that no other can be asked to be a friend in that player's name.
bool IsClaimed(const Context& context, std::string_view socialId, std::string_view byOtherThan) {
  return std::ranges::any_of(context.Lists().PlayersLinkedTo(socialId),
                             [&](const OrderedId& player) { return player.id != byOtherThan; });
}

void RegisterSocialId(Context& context, const APIPlayerFacebookRegistReq& request) {
  const std::string id = RegisteredCaller(context).Id();
  if (request.facebook_id.empty() || request.facebook_id.size() > kMaxSocialIdBytes)
    Refuse(ResponseCode::WRONG_PARAMETER);
  if (IsClaimed(context, request.facebook_id, id)) Refuse(ResponseCode::REGIST_OVERLAP_PLAYER);
  context.Lists().LinkSocialId(id, request.facebook_id);
}
REGISTER_OLD_ROAD_COMMAND(APICommand::PLAYER_FACEBOOK_ID_REGIST, RegisterSocialId);

// The one player who holds each of the ids, in the order in which they linked them. One that
// several players claimed before each was kept to one is nobody's.
struct Holder {
  std::string socialId;
  OrderedId player;
};

std::vector<Holder> HoldersOf(const Context& context, const std::vector<std::string>& socialIds) {
  std::vector<Holder> holders;
  for (const std::string& socialId : std::set(socialIds.begin(), socialIds.end())) {
    const std::vector<OrderedId> claimants = context.Lists().PlayersLinkedTo(socialId);
    if (claimants.size() == 1) holders.push_back({socialId, claimants.front()});
  }
  std::ranges::sort(holders, {}, [](const Holder& holder) { return holder.player.order; });
  return holders;
}

// Only those who can still be asked to be a friend.
std::vector<rows::SocialFriend> ListSocialFriends(Context& context,
                                                  const APIPlayerFaceookFriendReq& request) {
  const Player caller = RegisteredCaller(context);
  std::vector<rows::SocialFriend> found;
  for (const Holder& holder : HoldersOf(context, request.facebook_friend_id_list)) {
    const std::string& id = holder.player.id;
    if (id == caller.Id() || IsFriend(context, id)) continue;
    if (const auto profile = FindProfile(context, id)) {
      found.push_back({profile->id, profile->level, profile->nickname, holder.socialId});
    }
  }
  return found;
}
REGISTER_OLD_ROAD_COMMAND(APICommand::PLAYER_FACEBOOK_FRIEND, ListSocialFriends);

}  // namespace
}  // namespace server
