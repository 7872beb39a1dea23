// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/functions/social/people.h"

#include <fmt/format.h>

#include "platform/text/numbers.h"

#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"

namespace server {
namespace {

// Somebody who is not on the caller's friend list has no tag there to hold the waits.
Collection<FriendTags> UnlistedTags(const Context& context) {
  // The key is made of the caller and the other player, in that order, so each side's waits for
  // the other are kept apart.
  return context.Shared<FriendTags>("unlisted_tags");
}

}  // namespace

const BuiltInPlayer* FindBuiltIn(const Context& context, std::string_view id) {
  return FindRow(ServerRows<BuiltInPlayer>(context), &BuiltInPlayer::player_id, id);
}

void NoteUnreadable(const Context& context, std::string_view playerId, std::string_view why) {
  context.Notice(
      fmt::format("the record of player {} cannot be read, so it is left out: {}", playerId, why));
}

namespace {

// A missing key reads as 0, as the record's own reader takes it.
std::optional<int> NumberIn(std::string_view text) {
  // Text that is no number gives none rather than 0, so the caller can tell a damaged field from
  // an absent one: "" gives 0, "12" gives 12, "x" gives none.
  return text.empty() ? 0 : TryParseInt(text);
}

}  // namespace

Profile ProfileOf(const BuiltInPlayer& player) {
  return {player.player_id, player.nickname, player.level, player.stage_id, player.profile_unit_id};
}

std::optional<Profile> FindProfile(const Context& context, std::string_view id) {
  // Built-in players come first, so an id found among them never reaches the stored profiles.
  if (const BuiltInPlayer* builtIn = FindBuiltIn(context, id)) return ProfileOf(*builtIn);
  const std::optional<StoredProfile> stored = context.Lists().ProfileOf(id);
  if (!stored) return std::nullopt;
  const auto level = NumberIn(stored->level);
  const auto stageId = NumberIn(stored->stageId);
  const auto profileUnitId = NumberIn(stored->profileUnitId);
  // This tests that each number was read, not that it is nonzero: a level of 0 still makes a
  // profile.
  if (level && stageId && profileUnitId)
    return Profile{std::string(id), stored->nickname, *level, *stageId, *profileUnitId};
  NoteUnreadable(context, id, "its level, stage or profile unit is not a number");
  return std::nullopt;
}

bool IsFriend(const Context& context, std::string_view id) {
  return context.IsBuiltInFriend(id) || context.Caller().FindFriend(id);
}

bool IsFollower(const Context& context, std::string_view id) {
  const std::optional<Player> other = context.FindPlayer(id);
  // The answer comes from the other player's own friend list, so an id that finds no player is no
  // follower.
  return other && other->FindFriend(context.Caller().Id());
}

bool IsAcquainted(const Context& context, std::string_view id) {
  return IsFriend(context, id) || IsFollower(context, id);
}

FriendTags TagsFor(const Context& context, std::string_view id) {
  const Player caller = context.Caller();
  // A listed friend's own tag wins over the unlisted entry, which serves only when there is no
  // listing or its tags are empty. A listed tag that does not parse gives default tags, without a
  // look at the unlisted ones.
  const std::optional<backend::Friend> listed = caller.FindFriend(id);
  const std::optional<FriendTags> tags = listed && !listed->tags.empty()
                                             ? json::TryRead<FriendTags>(listed->tags.front())
                                             : UnlistedTags(context).Find(KeyOf(caller, id));
  return tags.value_or(FriendTags());
}

void SetTagsFor(const Context& context, std::string_view id, const FriendTags& tags) {
  const Player caller = context.Caller();
  // A built-in friend counts as one even without a listing, so it is listed here first to give the
  // tags a place.
  if (context.IsBuiltInFriend(id)) caller.AddFriend(id);
  // Where the tags land depends on the list at this moment. RemoveFriend therefore reads them
  // before it drops the friend and calls this afterwards, which moves them to the unlisted entry.
  if (caller.SetFriendTags(id, {json::Write(tags)})) return;
  UnlistedTags(context).Put(KeyOf(caller, id), tags, caller.Id());
}

}  // namespace server
