// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/sc_comm_valuse.h"

#include "platform/engine/engine.h"

ScCommValuse& ScCommValuse::Get() {
  return PerRun<ScCommValuse>();
}

void ScCommValuse::Set(const rows::CommonValues& values) {
  ScCommValuse& own = Get();
  own.lastStage_ = values.last_stage;
  own.lastMapArea_ = values.last_map_area;
  own.minRaidLevel_ = values.min_raid_level;
  own.minInfinityLevel_ = values.min_infinity_level;
  own.minPvpLevel_ = values.min_pvp_level;
  own.giftStorageDay_ = values.gift_storage_day;
  own.newTeamPrice_ = values.new_team_price;
  own.stageContinueSeal_ = values.stage_continue_seal;
  own.maxLimitFriendCount = values.max_friend_count;
  own.maxLimitFriendRequestCount = values.max_request_friend_count;
  own.maxLimitUnitCount = values.max_unit_count;
  own.clearTicketNormalCount = values.clear_ticket_normal_count;
  own.clearTicketHardCount = values.clear_ticket_hard_count;
  own.clearTicketVeryHardCount = values.clear_ticket_veryhard_count;
  own.maxLimitclearTicketCount = values.max_limit_clear_ticket_count;
  own.videoCooldown = values.video_cool_down;
  static_cast<rows::VideoCoolTimes&>(own) = values;
  static_cast<rows::UnitChangePrices&>(own) = values;
  own.baseUrl = values.base_url;
  own.browser_version = values.browser_version;
}

int ScCommValuse::UnitChangePrice(int rare) {
  return Get().PriceOfRarity(rare);
}
