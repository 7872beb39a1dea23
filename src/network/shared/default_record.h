// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The record with which a player starts.

#include <string>
#include <string_view>

#include "network/models/player_models.h"
#include "network/models/shop_models.h"
#include "platform/text/ordered_map.h"
#include "platform/time/date_time.h"

// User data in the order in which it is to be written.
using OrderedUserData = OrderedMap<std::string, std::string>;

// The codes that a player is given, in hexadecimal digits.
struct PlayerIdentifiers {
  // They hold a password, so they come from the secure source and not from the seeded one.
  static PlayerIdentifiers Draw();

  std::string publicId;
  std::string supportId;
  std::string supportPassword;
};

// Who is registering.
struct Registration {
  std::string playerId;
  std::string nickname;
  std::string platform;
};

// All that registration writes.
OrderedUserData DefaultPlayerRecord(const Registration& player, const ItemAll& items,
                                    const PlayerIdentifiers& identifiers);

// The keys that sign-in adds to a record that lacks them.
OrderedUserData SignInDefaults(const ItemAll& items, const PlayerIdentifiers& identifiers);

// The experience booster that every record holds, long expired.
rows::StoredBooster ExpiredBooster();

// The one tag of a built-in friend.
std::string BuiltInFriendTag(DateTime now);
