// SPDX-License-Identifier: GPL-3.0-or-later
// The friend list, the helpers on offer and other players' teams.

#include <set>

#include "network/records/api_command.h"
#include "network/records/backend_function.h"
#include "network/records/friend_records.h"
#include "network/records/function_records.h"
#include "network/shared/template_text.h"
#include "server/functions/battles/rematch.h"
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
      .pvp_remaining_time = RematchSecondsLeft(context, profile.id),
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

// Strangers to offer, found among the registered players by their numbers.
class StrangerDraw {
 public:
  StrangerDraw(const Context& context, const Player& caller)
      : context_(context), lists_(context.Lists()), known_{caller.Id()} {
    for (const backend::Friend& added : caller.Friends()) known_.insert(added.friend_id);
    for (const std::string& follower : caller.Followers()) known_.insert(follower);
  }

  // Each registered stranger is as likely as any other, so the draws come first. Should they be
  // few, because most players are the caller's acquaintances, the rest follow on from a random
  // number: among that many players in a row, at least the ones wanted are strangers.
  std::vector<Profile> Draw() {
    const std::int64_t last = lists_.LastPlayerNumber();
    if (last <= kWholePool) return FromWholePool();
    for (std::size_t draw = 0; draw < kDrawsPerHelper * kMaxRealHelpers && !IsFull(); ++draw) {
      if (const auto id = lists_.PlayerNumbered(1 + context_.Random().Below(last))) Consider(*id);
    }
    const auto window = static_cast<std::int64_t>(kMaxRealHelpers + known_.size());
    for (const std::int64_t from : {1 + context_.Random().Below(last), std::int64_t{1}}) {
      if (IsFull()) break;
      for (const std::string& id : lists_.PlayersFrom(from, window)) Consider(id);
    }
    return chosen_;
  }

 private:
  static constexpr std::size_t kDrawsPerHelper = 3;
  // So few players are shuffled whole, which takes the same dice as it always did, so that a
  // seeded run repeats.
  static constexpr std::int64_t kWholePool = 64;

  std::vector<Profile> FromWholePool() {
    std::vector<std::string> ids = lists_.PlayersFrom(1, kWholePool);
    context_.Random().Shuffle(ids);
    for (const std::string& id : ids) Consider(id);
    return chosen_;
  }

  bool IsFull() const { return chosen_.size() == kMaxRealHelpers; }

  void Consider(const std::string& id) {
    if (IsFull() || !known_.insert(id).second) return;
    if (const std::optional<Profile> profile = FindProfile(context_, id))
      chosen_.push_back(*profile);
  }

  const Context& context_;
  const ListTables lists_;
  // The caller, friends and followers, and those already looked at.
  std::set<std::string> known_;
  std::vector<Profile> chosen_;
};

// Up to ten players whom the caller does not know, drawn by chance, then the built-in helpers.
std::vector<rows::Helper> ListHelpers(Context& context) {
  const Player caller = RegisteredCaller(context);
  std::vector<Profile> offered = StrangerDraw(context, caller).Draw();
  for (const BuiltInPlayer& builtIn : ServerRows<BuiltInPlayer>(context)) {
    if (!IsAcquainted(context, builtIn.player_id)) offered.push_back(ProfileOf(builtIn));
  }
  std::vector<rows::Helper> helpers;
  for (const Profile& profile : offered)
    helpers.push_back({profile.id, profile.nickname, profile.level, profile.profileUnitId});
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
  return ReadOther(context, *player, NOT_FOUND_PLAYER, [&] {
    return TeamRows(TeamMembers(*player, player->Int(UserKey::kCurrentTeam)));
  });
}
REGISTER_CLOUD_FUNCTION(BackendFunction::CURRENT_TEAM_UNIT, ListTeam);
REGISTER_OLD_ROAD_COMMAND(APICommand::CURRENT_TEAM_UNIT, ListTeam);

}  // namespace
}  // namespace server
