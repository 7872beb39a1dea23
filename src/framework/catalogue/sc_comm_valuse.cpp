// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/sc_comm_valuse.h"

#include "network/models/system_models.h"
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
  own.normalgacha_video_cool_time = values.normalgacha_video_cool_time;
  own.premiumgacha_video_cool_time = values.premiumgacha_video_cool_time;
  own.battlecontinue_video_cool_time = values.battlecontinue_video_cool_time;
  own.booster_video_cool_time = values.booster_video_cool_time;
  own.coin_video_cool_time = values.coin_video_cool_time;
  own.seal_video_cool_time = values.seal_video_cool_time;
  own.heart_video_cool_time = values.heart_video_cool_time;
  own.raidheart_video_cool_time = values.raidheart_video_cool_time;
  own.unit_change_price_rare_1 = values.unit_change_price_rare_1;
  own.unit_change_price_rare_2 = values.unit_change_price_rare_2;
  own.unit_change_price_rare_3 = values.unit_change_price_rare_3;
  own.unit_change_price_rare_4 = values.unit_change_price_rare_4;
  own.unit_change_price_rare_5 = values.unit_change_price_rare_5;
  own.baseUrl = values.base_url;
  own.browser_version = values.browser_version;
}

int ScCommValuse::UnitChangePrice(int rare) {
  const ScCommValuse& own = Get();
  const std::array prices = {own.unit_change_price_rare_1, own.unit_change_price_rare_2,
                             own.unit_change_price_rare_3, own.unit_change_price_rare_4,
                             own.unit_change_price_rare_5};
  return rare >= 1 && rare <= std::ssize(prices) ? prices[rare - 1] : 0;
}
