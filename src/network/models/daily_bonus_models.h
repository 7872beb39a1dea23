// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "network/models/keys.h"
#include "network/models/table.h"
#include "platform/time/date_time.h"

// The seven-day bonus. Days count from 1, and any other day throws std::out_of_range.

namespace rows {

// Which days were taken: those above 0.
struct DailyStamps {
  int reward_1 = 0;
  int reward_2 = 0;
  int reward_3 = 0;
  int reward_4 = 0;
  int reward_5 = 0;
  int reward_6 = 0;
  int reward_7 = 0;

  int& Stamp(int day);
  bool IsTaken(int day) const;
};
BOOST_DESCRIBE_STRUCT(DailyStamps, (),
                      (reward_1, reward_2, reward_3, reward_4, reward_5, reward_6, reward_7))

// When the current set of seven days ends, and when a day of it was last taken.
struct DailyBonusDates {
  DateTime expiry_at;
  DateTime last_reward_at;
};
BOOST_DESCRIBE_STRUCT(DailyBonusDates, (), (expiry_at, last_reward_at))

// The player's current set of seven days, stored with its dates before its days.
struct DailyBonusProgress : DailyBonusDates, DailyStamps {};
BOOST_DESCRIBE_STRUCT(DailyBonusProgress, (DailyBonusDates, DailyStamps), ())

// What one day gives.
struct DailyReward {
  std::string type;
  int id = 0;
  int count = 0;
};

// What each day gives.
struct DailyRewards {
  std::string reward_type_1;
  std::string reward_type_2;
  std::string reward_type_3;
  std::string reward_type_4;
  std::string reward_type_5;
  std::string reward_type_6;
  std::string reward_type_7;
  int reward_id_1 = 0;
  int reward_id_2 = 0;
  int reward_id_3 = 0;
  int reward_id_4 = 0;
  int reward_id_5 = 0;
  int reward_id_6 = 0;
  int reward_id_7 = 0;
  int reward_count_1 = 0;
  int reward_count_2 = 0;
  int reward_count_3 = 0;
  int reward_count_4 = 0;
  int reward_count_5 = 0;
  int reward_count_6 = 0;
  int reward_count_7 = 0;

  DailyReward RewardOf(int day) const;
};
BOOST_DESCRIBE_STRUCT(DailyRewards, (),
                      (reward_type_1, reward_type_2, reward_type_3, reward_type_4, reward_type_5,
                       reward_type_6, reward_type_7, reward_id_1, reward_id_2, reward_id_3,
                       reward_id_4, reward_id_5, reward_id_6, reward_id_7, reward_count_1,
                       reward_count_2, reward_count_3, reward_count_4, reward_count_5,
                       reward_count_6, reward_count_7))

// A set of rewards and the time in which it applies.
struct DailyBonusSet : DailyRewards {
  std::string title;
  int id = 0;
  DateTime start_date;
  DateTime end_date;
};
BOOST_DESCRIBE_STRUCT(DailyBonusSet, (DailyRewards), (title, id, start_date, end_date))

}  // namespace rows

using PlayerDailyBonus = FieldTable<rows::DailyBonusProgress, UserKey::kDailyBonus>;

using DailyBonus = FieldTable<rows::DailyBonusSet, TitleKey::kDailyBonus>;
