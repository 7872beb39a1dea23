// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Other players as the caller sees them, real and built-in alike.

#include "network/models/player_models.h"
#include "server/functions/context.h"
#include "server/functions/registry.h"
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

Profile ProfileOf(const BuiltInPlayer& player);
// None for somebody who is not registered, and, with a notice for whoever runs the server, for a
// profile that cannot be read: a list that meets one leaves it out and still answers.
std::optional<Profile> FindProfile(const Context& context, std::string_view id);

// Tells whoever runs the server that a record of another player cannot be read.
void NoteUnreadable(const Context& context, std::string_view playerId, std::string_view why);

// What a call needs of another player's record. One that cannot be read is noted and refused with
// the code, as if the player were not there, so that it fails nobody else's call.
template <class Read>
auto ReadOther(const Context& context, const Player& other, int missingCode, Read read) {
  try {
    return read();
  } catch (const std::exception& fault) {
    NoteUnreadable(context, other.Id(), fault.what());
    Refuse(missingCode);
  }
}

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
