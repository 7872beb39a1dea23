// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "network/models/keys.h"
#include "network/models/table.h"
#include "platform/time/date_time.h"

// User data about the player: boosters, video rewards, friends and the account.

namespace rows {

// A booster and the date text at which it ends.
struct StoredBooster {
  std::string category;
  std::string expiry_at;
};
BOOST_DESCRIBE_STRUCT(StoredBooster, (), (category, expiry_at))

// The same with its date read. The time left is worked out in memory.
struct TimedBooster {
  int remaining_time = 0;
  DateTime expiry_at;
  std::string category;
};
BOOST_DESCRIBE_STRUCT(TimedBooster, (), (remaining_time, expiry_at, category))

// The date text of the last rewarded video of each kind.
struct VideoTimes {
  std::string battle_loose;
  std::string raid_heart;
  std::string booster;
  std::string gacha1;  // normal
  std::string gacha2;  // premium
  std::string helper;
  std::string shop_dia;
  std::string shop_coin;
  std::string shop_heart;
};
BOOST_DESCRIBE_STRUCT(VideoTimes, (),
                      (battle_loose, raid_heart, booster, gacha1, gacha2, helper, shop_dia,
                       shop_coin, shop_heart))

// What it takes to move the account to another device.
struct SupportLogin {
  std::string support_id;
  std::string support_pwd;
};
BOOST_DESCRIBE_STRUCT(SupportLogin, (), (support_id, support_pwd))

// When a monthly ticket was bought.
struct TicketPurchase {
  std::string create_at;
};
BOOST_DESCRIBE_STRUCT(TicketPurchase, (), (create_at))

// A question that the player has read.
struct ReadFaq {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(ReadFaq, (), (id))

}  // namespace rows

// The first tag of an entry of the backend's friend list. Its times are date texts.
struct FriendTags {
  int friend_type = 0;  // a Define::PlayerType
  std::string friend_id;
  std::string help_expiry_at;
  std::string pvp_expiry_at;
  std::string created_at;
};
BOOST_DESCRIBE_STRUCT(FriendTags, (),
                      (friend_type, friend_id, help_expiry_at, pvp_expiry_at, created_at))

using PlayerBoosterModel = FieldTable<rows::StoredBooster, UserKey::kBooster>;
using PlayerActiveBooster = FieldTable<rows::TimedBooster, UserKey::kBooster>;
using PlayerVideo = FieldTable<rows::VideoTimes, UserKey::kVideoCooldown>;
using PlayerDataModel = FieldTable<rows::SupportLogin, UserKey::kSupportId>;
using PlayerMonthlyTicket = FieldTable<rows::TicketPurchase>;
using PlayerFaq = FieldTable<rows::ReadFaq>;
using FriendExpiry = FieldTable<FriendTags>;
