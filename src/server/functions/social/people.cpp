// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/functions/social/people.h"

#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"

namespace server {
namespace {

// Somebody who is not on the caller's friend list has no tag there to hold the waits.
Collection<FriendTags> UnlistedTags(const Context& context) {
  return context.Shared<FriendTags>("unlisted_tags");
}

}  // namespace

const BuiltInPlayer* FindBuiltIn(const Context& context, std::string_view id) {
  return FindRow(ServerRows<BuiltInPlayer>(context), &BuiltInPlayer::player_id, id);
}

Profile ProfileOf(const Player& player) {
  return {player.Id(), player.Nickname(), player.Int(UserKey::kLevel),
          player.Int(UserKey::kStageId), player.Int(UserKey::kProfileUnitId)};
}

Profile ProfileOf(const BuiltInPlayer& player) {
  return {player.player_id, player.nickname, player.level, player.stage_id, player.profile_unit_id};
}

std::optional<Profile> FindProfile(const Context& context, std::string_view id) {
  if (const BuiltInPlayer* builtIn = FindBuiltIn(context, id)) return ProfileOf(*builtIn);
  if (const std::optional<Player> player = context.FindPlayer(id)) return ProfileOf(*player);
  return std::nullopt;
}

bool IsFriend(const Context& context, std::string_view id) {
  return context.IsBuiltInFriend(id) || context.Caller().FindFriend(id);
}

bool IsFollower(const Context& context, std::string_view id) {
  const std::optional<Player> other = context.FindPlayer(id);
  return other && other->FindFriend(context.Caller().Id());
}

bool IsAcquainted(const Context& context, std::string_view id) {
  return IsFriend(context, id) || IsFollower(context, id);
}

FriendTags TagsFor(const Context& context, std::string_view id) {
  const Player caller = context.Caller();
  const std::optional<backend::Friend> listed = caller.FindFriend(id);
  const std::optional<FriendTags> tags = listed && !listed->tags.empty()
                                             ? json::TryRead<FriendTags>(listed->tags.front())
                                             : UnlistedTags(context).Find(KeyOf(caller, id));
  return tags.value_or(FriendTags());
}

void SetTagsFor(const Context& context, std::string_view id, const FriendTags& tags) {
  const Player caller = context.Caller();
  if (context.IsBuiltInFriend(id)) caller.AddFriend(id);
  if (caller.SetFriendTags(id, {json::Write(tags)})) return;
  UnlistedTags(context).Put(KeyOf(caller, id), tags, caller.Id());
}

}  // namespace server
