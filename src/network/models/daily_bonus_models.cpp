// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/models/daily_bonus_models.h"

#include <array>

namespace rows {
namespace {

// Turns a day number into the field that holds its mark or reward, by indexing a list in day order
// with day - 1: day 3 reads reward_3.
constexpr std::array kStamps = {
    &DailyStamps::reward_1, &DailyStamps::reward_2, &DailyStamps::reward_3, &DailyStamps::reward_4,
    &DailyStamps::reward_5, &DailyStamps::reward_6, &DailyStamps::reward_7};

}  // namespace

// Returns a reference into the row, so storing a value above 0 through it makes IsTaken true for
// that day.
int& DailyStamps::Stamp(int day) {
  return this->*kStamps.at(day - 1);
}

bool DailyStamps::IsTaken(int day) const {
  return this->*kStamps.at(day - 1) > 0;
}

DailyReward DailyRewards::RewardOf(int day) const {
  const std::array days = {DailyReward{reward_type_1, reward_id_1, reward_count_1},
                           DailyReward{reward_type_2, reward_id_2, reward_count_2},
                           DailyReward{reward_type_3, reward_id_3, reward_count_3},
                           DailyReward{reward_type_4, reward_id_4, reward_count_4},
                           DailyReward{reward_type_5, reward_id_5, reward_count_5},
                           DailyReward{reward_type_6, reward_id_6, reward_count_6},
                           DailyReward{reward_type_7, reward_id_7, reward_count_7}};
  // Day 0 gives index -1, which becomes a huge unsigned value, so at() throws for it just as for
  // day 8.
  return days.at(day - 1);
}

}  // namespace rows
