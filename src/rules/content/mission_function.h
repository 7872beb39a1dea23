// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/backend_service.h"

// A declaration may take an incomplete type by value, so these names are enough here. Code that
// defines or calls the methods needs the full types.
struct APIGetMissionRewardReq;
struct APIMissionBeginnerReq;
struct APIMissionCommonReq;
struct APIMissionDailyReq;
struct APIMissionWeeklyReq;

// The rules for the mission lists and their rewards.
class MissionFunction {
 public:
  static RuleTask mission_beginner(APIMissionBeginnerReq request, BackendService& service);
  // Hands the request to a backend function, while the lists are worked out from stored data.
  static RuleTask get_mission_reward(APIGetMissionRewardReq request, BackendService& service);
  static RuleTask mission_daily(APIMissionDailyReq request, BackendService& service);
  static RuleTask mission_weekly(APIMissionWeeklyReq request, BackendService& service);
  static RuleTask mission_common(APIMissionCommonReq request, BackendService& service);
};
