// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "network/models/keys.h"
#include "network/models/table.h"

// Common values, versions, archives, tips and help.

// The limits and prices that the backend sets for everyone.
struct APIScCommValuse {
  int last_stage = 0;
  int last_map_area = 0;
  int min_raid_level = 0;
  int min_infinity_level = 0;
  int min_pvp_level = 0;
  int gift_storage_day = 0;
  int new_team_price = 0;
  int stage_continue_seal = 0;
  int max_request_friend_count = 0;
  int max_friend_count = 0;
  int clear_ticket_normal_count = 0;
  int clear_ticket_hard_count = 0;
  int clear_ticket_veryhard_count = 0;
  int max_limit_clear_ticket_count = 0;
  int max_unit_count = 0;
};
BOOST_DESCRIBE_STRUCT(APIScCommValuse, (),
                      (last_stage, last_map_area, min_raid_level, min_infinity_level, min_pvp_level,
                       gift_storage_day, new_team_price, stage_continue_seal,
                       max_request_friend_count, max_friend_count, clear_ticket_normal_count,
                       clear_ticket_hard_count, clear_ticket_veryhard_count,
                       max_limit_clear_ticket_count, max_unit_count))

namespace rows {

// How long the game waits after a video of each kind before offering the next, in seconds.
struct VideoCoolTimes {
  float normalgacha_video_cool_time = 0;
  float premiumgacha_video_cool_time = 0;
  float battlecontinue_video_cool_time = 0;
  float booster_video_cool_time = 0;
  float coin_video_cool_time = 0;
  float seal_video_cool_time = 0;
  float heart_video_cool_time = 0;
  float raidheart_video_cool_time = 0;
};
BOOST_DESCRIBE_STRUCT(VideoCoolTimes, (),
                      (normalgacha_video_cool_time, premiumgacha_video_cool_time,
                       battlecontinue_video_cool_time, booster_video_cool_time,
                       coin_video_cool_time, seal_video_cool_time, heart_video_cool_time,
                       raidheart_video_cool_time))

// The coins paid for a surplus unit of each rarity, 1 to 5.
struct UnitChangePrices {
  int unit_change_price_rare_1 = 0;
  int unit_change_price_rare_2 = 0;
  int unit_change_price_rare_3 = 0;
  int unit_change_price_rare_4 = 0;
  int unit_change_price_rare_5 = 0;

  // 0 for a rarity without a price.
  int PriceOfRarity(int rare) const {
    const int prices[] = {unit_change_price_rare_1, unit_change_price_rare_2,
                          unit_change_price_rare_3, unit_change_price_rare_4,
                          unit_change_price_rare_5};
    return rare >= 1 && rare <= 5 ? prices[rare - 1] : 0;
  }
};
BOOST_DESCRIBE_STRUCT(UnitChangePrices, (),
                      (unit_change_price_rare_1, unit_change_price_rare_2, unit_change_price_rare_3,
                       unit_change_price_rare_4, unit_change_price_rare_5))

// The limits, with the video cool-downs, unit exchange prices and web addresses. The answer that
// the game is sent lists them in an order of its own (`sc_comm_value`), so this one is free.
struct CommonValues : APIScCommValuse, VideoCoolTimes, UnitChangePrices {
  int mail_storage_day = 0;
  float video_cool_down = 0;
  std::string base_url;
  std::string base_sas;
  std::string browser_version;
};
BOOST_DESCRIBE_STRUCT(CommonValues, (APIScCommValuse, VideoCoolTimes, UnitChangePrices),
                      (mail_storage_day, video_cool_down, base_url, base_sas, browser_version))

// A version of the game on one platform.
struct Version {
  std::string version;
  std::string direction;
  std::string platform;
};
BOOST_DESCRIBE_STRUCT(Version, (), (version, direction, platform))

// One downloadable archive of one platform.
struct PlatformArchive {
  int id = 0;
  std::string platform;
  int version = 0;
  std::string path;
  std::int64_t filesize = 0;
};
BOOST_DESCRIBE_STRUCT(PlatformArchive, (), (id, platform, version, path, filesize))

// A loading tip.
struct Tip {
  int ID = 0;
  std::string desc;
};
BOOST_DESCRIBE_STRUCT(Tip, (), (ID, desc))

// A question and its answer.
struct Faq {
  int id = 0;
  std::string question;
  std::string answer;
  int is_read = 0;
};
BOOST_DESCRIBE_STRUCT(Faq, (), (id, question, answer, is_read))

// A built-in friend whom every new player gets.
struct NpcFriend {
  std::string backend_id;
};
BOOST_DESCRIBE_STRUCT(NpcFriend, (), (backend_id))

// The addresses of one environment.
struct ServerAddresses {
  std::string server_key;
  std::string game_server;
  std::string resource_server;
};
BOOST_DESCRIBE_STRUCT(ServerAddresses, (), (server_key, game_server, resource_server))

}  // namespace rows

using ScCommValueModel = FieldTable<rows::CommonValues, TitleKey::kScCommonValue>;
using VersionMasterModel = FieldTable<rows::Version, TitleKey::kVersionMaster>;
using AssetBundleModel = FieldTable<rows::PlatformArchive, TitleKey::kAssetBundleAndroid>;
// Read with TitleKey::kTips1 or TitleKey::kTips2.
using TipModel = FieldsTable<rows::Tip>;
using TitleFaqModel = FieldsTable<rows::Faq, TitleKey::kFaq>;
using TitleDataNPCList = FieldTable<rows::NpcFriend, TitleKey::kNpcFriendIdList>;
using ServerMasterModel = FieldTable<rows::ServerAddresses>;
