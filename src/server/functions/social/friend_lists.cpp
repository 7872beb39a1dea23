// SPDX-License-Identifier: GPL-3.0-or-later
// The friend list, the helpers on offer and other players' teams.

#include "network/records/api_command.h"
#include "network/records/backend_function.h"
#include "network/records/friend_records.h"
#include "network/records/function_records.h"
#include "network/shared/template_text.h"
#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"
#include "server/functions/registry.h"
#include "server/functions/social/people.h"

namespace server {
namespace {

using namespace TemplateText;

constexpr std::size_t kMaxRealHelpers = 10;

rows::Friend FriendRow(const Context& context, const Profile& profile) {
  const FriendTags tags = TagsFor(context, profile.id);
  return {
      .player_id = profile.id,
      .player_type = context.IsBuiltInFriend(profile.id) ? PLAYER_TYPE::NPC : PLAYER_TYPE::PLAYER,
      .level = profile.level,
      .nickname = profile.nickname,
      .stage_id = profile.stageId,
      .profile_unit_id = profile.profileUnitId,
      .help_remaining_time = SecondsUntil(context, tags.help_expiry_at),
      .pvp_remaining_time = SecondsUntil(context, tags.pvp_expiry_at),
      .follower = !IsFriend(context, profile.id)};
}

// The friend screen takes the last four rows for the first friends.
std::vector<rows::Friend> ListFriends(Context& context) {
  const Player caller = RegisteredCaller(context);
  std::vector<std::string> ids;
  for (const backend::Friend& added : caller.Friends()) {
    if (!context.IsBuiltInFriend(added.friend_id)) ids.push_back(added.friend_id);
  }
  for (const std::string& id : caller.Followers()) {
    if (!IsFriend(context, id)) ids.push_back(id);
  }
  for (const rows::NpcFriend& npc : TitleRows<TitleDataNPCList>(context))
    ids.push_back(npc.backend_id);

  std::vector<rows::Friend> friends;
  for (const std::string& id : ids) {
    if (const auto profile = FindProfile(context, id))
      friends.push_back(FriendRow(context, *profile));
  }
  return friends;
}
REGISTER_CLOUD_FUNCTION(BackendFunction::FRIEND_ALL, ListFriends);

std::vector<rows::Helper> ListHelpers(Context& context) {
  const Player caller = RegisteredCaller(context);
  std::vector<rows::Helper> helpers;
  const auto offer = [&](const Profile& profile) {
    if (profile.id == caller.Id() || IsAcquainted(context, profile.id)) return;
    helpers.push_back({profile.id, profile.nickname, profile.level, profile.profileUnitId});
  };

  std::vector<Player> players = context.AllPlayers();
  context.Random().Shuffle(players);
  for (const Player& player : players) {
    if (helpers.size() == kMaxRealHelpers) break;
    offer(ProfileOf(player));
  }
  for (const BuiltInPlayer& builtIn : ServerRows<BuiltInPlayer>(context)) offer(ProfileOf(builtIn));
  return helpers;
}
REGISTER_CLOUD_FUNCTION(BackendFunction::HELPER, ListHelpers);

template <class Unit>
std::vector<rows::TeamUnit> TeamRows(const std::vector<Unit>& members) {
  std::vector<rows::TeamUnit> team;
  for (const Unit& unit : members) team.push_back({unit.level, unit.unit_id, unit.sc_count});
  return team;
}

std::vector<rows::TeamUnit> ListTeam(Context& context, const parameters::CurrentTeamUnit& params) {
  const std::string& id = params.target_player_id;
  if (const BuiltInPlayer* builtIn = FindBuiltIn(context, id)) return TeamRows(builtIn->team);
  const std::optional<Player> player = context.FindPlayer(id);
  if (!player) Refuse(NOT_FOUND_PLAYER);
  return TeamRows(TeamMembers(*player, player->Int(UserKey::kCurrentTeam)));
}
REGISTER_CLOUD_FUNCTION(BackendFunction::CURRENT_TEAM_UNIT, ListTeam);
REGISTER_OLD_ROAD_COMMAND(APICommand::CURRENT_TEAM_UNIT, ListTeam);

}  // namespace
}  // namespace server
