// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "network/records/api_record.h"
#include "network/records/reward.h"

// The four mission lists and their rewards.

namespace rows {

// One mission and how far the player is with it.
struct MissionProgress {
  int mission_id = 0;
  std::string mission_detail;  // the counter that it watches
  std::string reward_type;
  int reward_id = 0;
  int reward_count = 0;
  std::string desc;
  bool received = false;
  int progress_count = 0;
  int mission_count = 0;  // the target

  bool IsReady() const { return !received && progress_count >= mission_count; }
};
// The count before the id and the target before the progress: the key order of the lists' readers.
BOOST_DESCRIBE_STRUCT(MissionProgress, (),
                      (mission_id, mission_detail, reward_type, reward_count, reward_id, desc,
                       mission_count, progress_count, received))

// A mission without a time limit.
struct LastingMission : MissionProgress {
  std::string complete_time;
};
BOOST_DESCRIBE_STRUCT(LastingMission, (MissionProgress), (complete_time))

// A mission of this day or week.
struct PeriodMission : MissionProgress {
  std::string progress_start_time;
};
BOOST_DESCRIBE_STRUCT(PeriodMission, (MissionProgress), (progress_start_time))

// What one mission granted.
struct MissionGrant {
  int mission_id = 0;
  std::string mission_type;
  std::vector<NetworkCommClass::Reward> reward;
};
BOOST_DESCRIBE_STRUCT(MissionGrant, (), (mission_id, mission_type, reward))

}  // namespace rows

// The missions as the panels keep them.
namespace MissionItemInfo {
using Daily = rows::PeriodMission;
using Weekly = rows::PeriodMission;
using Normal = rows::LastingMission;
}  // namespace MissionItemInfo

struct APIMissionBeginnerReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIMissionBeginnerReq, (APIRequest), ())
using APIMissionBeginnerRes = RowsResponse<rows::MissionProgress>;

struct APIMissionCommonReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIMissionCommonReq, (APIRequest), ())
using APIMissionCommonRes = RowsResponse<rows::LastingMission>;

struct APIMissionDailyReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIMissionDailyReq, (APIRequest), ())
using APIMissionDailyRes = RowsResponse<rows::PeriodMission>;

struct APIMissionWeeklyReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIMissionWeeklyReq, (APIRequest), ())
using APIMissionWeeklyRes = RowsResponse<rows::PeriodMission>;

struct APIGetMissionRewardReq : APIRequest {
  std::string mission_type;
  int mission_id = 0;
  std::string mission_ids;  // several at once, from JoinIds
};
BOOST_DESCRIBE_STRUCT(APIGetMissionRewardReq, (APIRequest), (mission_type, mission_id, mission_ids))
using APIGetMissionRewardRes = RowsResponse<rows::MissionGrant>;
