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

struct SocialLink {
  std::string player_id;
  std::string social_id;
  BOOST_DESCRIBE_CLASS(SocialLink, (), (player_id, social_id), (), ())
};

// Keyed by the player, so that nobody can displace another's link.
Collection<SocialLink> Links(const Context& context) {
  return context.Shared<SocialLink>("social_links");
}

void RegisterSocialId(Context& context, const APIPlayerFacebookRegistReq& request) {
  const std::string id = RegisteredCaller(context).Id();
  if (request.facebook_id.empty()) Refuse(ResponseCode::WRONG_PARAMETER);
  Links(context).Put(id, {id, request.facebook_id}, id);
}
REGISTER_OLD_ROAD_COMMAND(APICommand::PLAYER_FACEBOOK_ID_REGIST, RegisterSocialId);

// Only those who can still be asked to be a friend.
std::vector<rows::SocialFriend> ListSocialFriends(Context& context,
                                                  const APIPlayerFaceookFriendReq& request) {
  const Player caller = RegisteredCaller(context);
  std::vector<rows::SocialFriend> found;
  for (const SocialLink& link : Links(context).All()) {
    if (std::ranges::count(request.facebook_friend_id_list, link.social_id) == 0) continue;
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
