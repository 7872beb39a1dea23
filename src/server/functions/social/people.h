// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Other players as the caller sees them, real and built-in alike.

#include "network/models/player_models.h"
#include "server/functions/context.h"
#include "server/functions/server_tables.h"

namespace server {

// What everybody may know of a player.
struct Profile {
  std::string id;
  std::string nickname;
  int level = 0;
  int stageId = 0;
  int profileUnitId = 0;
};

// Null for a real player.
const BuiltInPlayer* FindBuiltIn(const Context& context, std::string_view id);

Profile ProfileOf(const Player& player);
Profile ProfileOf(const BuiltInPlayer& player);
std::optional<Profile> FindProfile(const Context& context, std::string_view id);

// Whether the caller has added that player. The first friends always count.
bool IsFriend(const Context& context, std::string_view id);
// Whether that player has added the caller.
bool IsFollower(const Context& context, std::string_view id);
// Whether either has added the other.
bool IsAcquainted(const Context& context, std::string_view id);

// The caller's waits for a friend or a follower.
FriendTags TagsFor(const Context& context, std::string_view id);
void SetTagsFor(const Context& context, std::string_view id, const FriendTags& tags);

}  // namespace server
