// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the players among one's friends on the social network.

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

struct SocialLink {
  std::string player_id;
  std::string social_id;
  BOOST_DESCRIBE_CLASS(SocialLink, (), (player_id, social_id), (), ())
};

// Keyed by the player, so that nobody can displace another's link.
Collection<SocialLink> Links(const Context& context) {
  return context.Shared<SocialLink>("social_links");
}

// A social id names one player, so that no other can be asked to be a friend in that player's name.
bool IsClaimed(const std::vector<SocialLink>& links, std::string_view socialId,
               std::string_view byOtherThan) {
  return std::ranges::any_of(links, [&](const SocialLink& link) {
    return link.social_id == socialId && link.player_id != byOtherThan;
  });
}

void RegisterSocialId(Context& context, const APIPlayerFacebookRegistReq& request) {
  const std::string id = RegisteredCaller(context).Id();
  if (request.facebook_id.empty() || request.facebook_id.size() > kMaxSocialIdBytes)
    Refuse(ResponseCode::WRONG_PARAMETER);
  if (IsClaimed(Links(context).All(), request.facebook_id, id)) {
    Refuse(ResponseCode::REGIST_OVERLAP_PLAYER);
  }
  Links(context).Put(id, {id, request.facebook_id}, id);
}
REGISTER_OLD_ROAD_COMMAND(APICommand::PLAYER_FACEBOOK_ID_REGIST, RegisterSocialId);

// Only those who can still be asked to be a friend.
std::vector<rows::SocialFriend> ListSocialFriends(Context& context,
                                                  const APIPlayerFaceookFriendReq& request) {
  const Player caller = RegisteredCaller(context);
  std::vector<rows::SocialFriend> found;
  const std::vector<SocialLink> links = Links(context).All();
  for (const SocialLink& link : links) {
    if (std::ranges::count(request.facebook_friend_id_list, link.social_id) == 0) continue;
    // One that several players claimed before each was kept to one is nobody's.
    if (IsClaimed(links, link.social_id, link.player_id)) continue;
    if (link.player_id == caller.Id() || IsFriend(context, link.player_id)) continue;
    if (const auto profile = FindProfile(context, link.player_id)) {
      found.push_back({profile->id, profile->level, profile->nickname, link.social_id});
    }
  }
  return found;
}
REGISTER_OLD_ROAD_COMMAND(APICommand::PLAYER_FACEBOOK_FRIEND, ListSocialFriends);

}  // namespace
}  // namespace server
