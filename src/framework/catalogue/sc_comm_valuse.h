// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "network/models/system_models.h"

// The limits, prices and addresses that the server sends at start-up. Cool times are seconds.
// There is one set for each run, which starts from the values below until the answer comes.
struct ScCommValuse : rows::VideoCoolTimes, rows::UnitChangePrices {
  static ScCommValuse& Get();
  static void Set(const rows::CommonValues& values);
  // The coins paid for a surplus unit; 0 for a rarity without a price.
  static int UnitChangePrice(int rare);

  int lastStage_ = 0;
  int lastMapArea_ = 0;
  int minRaidLevel_ = 0;
  int minInfinityLevel_ = 0;
  int minPvpLevel_ = 0;
  int giftStorageDay_ = 0;  // kept, though the game shows no storage time
  int newTeamPrice_ = 0;
  int stageContinueSeal_ = 0;
  int maxLimitFriendCount = 40;
  int maxLimitFriendRequestCount = 100;
  int maxLimitUnitCount = 200;
  int clearTicketNormalCount = 1;
  int clearTicketHardCount = 2;
  int clearTicketVeryHardCount = 3;
  int maxLimitclearTicketCount = 10;
  int diamondRewardCollectPopup = 3;  // not sent: the answer leaves it
  float videoCooldown = 0;            // kept, though nothing waits on it
  std::string baseUrl;
  std::string browser_version;
};
