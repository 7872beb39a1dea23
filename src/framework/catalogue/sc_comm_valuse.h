// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace rows {
struct CommonValues;
}

// The limits, prices and addresses that the server sends at start-up. Cool times are seconds.
struct ScCommValuse {
  static void Set(const rows::CommonValues& values);
  // The coins paid for a surplus unit; 0 for a rarity without a price.
  static int UnitChangePrice(int rare);

  static inline int lastStage_ = 0;
  static inline int lastMapArea_ = 0;
  static inline int minRaidLevel_ = 0;
  static inline int minInfinityLevel_ = 0;
  static inline int minPvpLevel_ = 0;
  static inline int giftStorageDay_ = 0;  // kept, though the game shows no storage time
  static inline int newTeamPrice_ = 0;
  static inline int stageContinueSeal_ = 0;
  static inline int maxLimitFriendCount = 40;
  static inline int maxLimitFriendRequestCount = 100;
  static inline int maxLimitUnitCount = 200;
  static inline int clearTicketNormalCount = 1;
  static inline int clearTicketHardCount = 2;
  static inline int clearTicketVeryHardCount = 3;
  static inline int maxLimitclearTicketCount = 10;
  static inline int diamondRewardCollectPopup = 3;  // not sent: the answer leaves it
  static inline float videoCooldown = 0;            // kept, though nothing waits on it
  static inline float normalgacha_video_cool_time = 0;
  static inline float premiumgacha_video_cool_time = 0;
  static inline float battlecontinue_video_cool_time = 0;
  static inline float booster_video_cool_time = 0;
  static inline float coin_video_cool_time = 0;
  static inline float seal_video_cool_time = 0;
  static inline float heart_video_cool_time = 0;
  static inline float raidheart_video_cool_time = 0;
  static inline int unit_change_price_rare_1 = 0;
  static inline int unit_change_price_rare_2 = 0;
  static inline int unit_change_price_rare_3 = 0;
  static inline int unit_change_price_rare_4 = 0;
  static inline int unit_change_price_rare_5 = 0;
  static inline std::string baseUrl;
  static inline std::string browser_version;
};
