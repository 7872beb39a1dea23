// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "network/models/keys.h"
#include "network/models/table.h"

// Missions, the counters that they watch and the rewards already taken. Times are UTC date texts.

namespace rows {

// How often the player has done each thing that a mission can ask for.
struct MissionCounters {
  int stage_clear = 0;
  int login = 0;
  int enemyunit_knockdown = 0;
  int gacha = 0;
  int unit = 0;
  int treasure = 0;
  int movie = 0;
  int helper = 0;
  int leader_skill = 0;
  int unit_powerup = 0;
};
BOOST_DESCRIBE_STRUCT(MissionCounters, (),
                      (stage_clear, login, enemyunit_knockdown, gacha, unit, treasure, movie,
                       helper, leader_skill, unit_powerup))

// The counters as they stood when a day or a week began.
struct MissionSnapshot : MissionCounters {
  std::string created_at;
};
BOOST_DESCRIBE_STRUCT(MissionSnapshot, (MissionCounters), (created_at))

// The running counters.
struct MissionTotals : MissionSnapshot {
  std::string updated_at;
};
BOOST_DESCRIBE_STRUCT(MissionTotals, (MissionSnapshot), (updated_at))

// A reward that was taken.
struct TakenMissionReward {
  int mission_id = 0;
  std::string mission_type;  // in either letter case
  std::string received_at;
};
BOOST_DESCRIBE_STRUCT(TakenMissionReward, (), (mission_id, mission_type, received_at))

// The older form of a beginner reward that was taken.
struct TakenBeginnerReward {
  int ID = 0;
  std::string received_at;
};
BOOST_DESCRIBE_STRUCT(TakenBeginnerReward, (), (ID, received_at))

// One mission.
struct Mission {
  int ID = 0;
  std::string mission_detail;  // the counter that it watches, or "complete"
  int mission_count = 0;       // the target. Beginner missions have none and need 1
  std::string reward_type;
  int reward_id = 0;
  int reward_count = 0;
  std::string desc;
};
BOOST_DESCRIBE_STRUCT(Mission, (),
                      (ID, mission_detail, mission_count, reward_type, reward_id, reward_count,
                       desc))

}  // namespace rows

using MissionRecord = FieldTable<rows::MissionTotals, UserKey::kMissionRecord>;
using DailyRecord = FieldTable<rows::MissionSnapshot, UserKey::kDailyRecord>;
using WeeklyRecord = FieldTable<rows::MissionSnapshot, UserKey::kWeeklyRecord>;
using MissionReward = FieldTable<rows::TakenMissionReward, UserKey::kMissionReward>;
using MissionBeginnerReward = FieldTable<rows::TakenBeginnerReward>;

using BeginnerMission = FieldsTable<rows::Mission, TitleKey::kBeginnerMission>;
using NormalMission = FieldsTable<rows::Mission, TitleKey::kNormalMission>;
using DailyMission = FieldsTable<rows::Mission, TitleKey::kDailyMission>;
using WeeklyMission = FieldsTable<rows::Mission, TitleKey::kWeeklyMission>;
