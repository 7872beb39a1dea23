// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/sc_comm_valuse.h"

#include "network/models/system_models.h"

void ScCommValuse::Set(const rows::CommonValues& values) {
  lastStage_ = values.last_stage;
  lastMapArea_ = values.last_map_area;
  minRaidLevel_ = values.min_raid_level;
  minInfinityLevel_ = values.min_infinity_level;
  minPvpLevel_ = values.min_pvp_level;
  giftStorageDay_ = values.gift_storage_day;
  newTeamPrice_ = values.new_team_price;
  stageContinueSeal_ = values.stage_continue_seal;
  maxLimitFriendCount = values.max_friend_count;
  maxLimitFriendRequestCount = values.max_request_friend_count;
  maxLimitUnitCount = values.max_unit_count;
  clearTicketNormalCount = values.clear_ticket_normal_count;
  clearTicketHardCount = values.clear_ticket_hard_count;
  clearTicketVeryHardCount = values.clear_ticket_veryhard_count;
  maxLimitclearTicketCount = values.max_limit_clear_ticket_count;
  videoCooldown = values.video_cool_down;
  normalgacha_video_cool_time = values.normalgacha_video_cool_time;
  premiumgacha_video_cool_time = values.premiumgacha_video_cool_time;
  battlecontinue_video_cool_time = values.battlecontinue_video_cool_time;
  booster_video_cool_time = values.booster_video_cool_time;
  coin_video_cool_time = values.coin_video_cool_time;
  seal_video_cool_time = values.seal_video_cool_time;
  heart_video_cool_time = values.heart_video_cool_time;
  raidheart_video_cool_time = values.raidheart_video_cool_time;
  unit_change_price_rare_1 = values.unit_change_price_rare_1;
  unit_change_price_rare_2 = values.unit_change_price_rare_2;
  unit_change_price_rare_3 = values.unit_change_price_rare_3;
  unit_change_price_rare_4 = values.unit_change_price_rare_4;
  unit_change_price_rare_5 = values.unit_change_price_rare_5;
  baseUrl = values.base_url;
  browser_version = values.browser_version;
}

int ScCommValuse::UnitChangePrice(int rare) {
  const std::array prices = {unit_change_price_rare_1, unit_change_price_rare_2,
                             unit_change_price_rare_3, unit_change_price_rare_4,
                             unit_change_price_rare_5};
  return rare >= 1 && rare <= std::ssize(prices) ? prices[rare - 1] : 0;
}
