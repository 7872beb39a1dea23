// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "network/models/daily_bonus_models.h"
#include "network/models/player_models.h"
#include "network/records/api_record.h"
#include "network/records/balances.h"
#include "network/records/reward.h"

// Signing in, stamina, and the rewards that come with logging in.

namespace rows {

// The profile as it stands at sign-in.
struct Login {
  std::string token;
  std::string player_id;
  std::string nick;
  std::string public_id;
  int level = 0;
  int exp = 0;
  // Coins and the seals of either platform are each split into a plain and a _free balance, and
  // neither includes the other. Reward and the purchase rows repeat these names.
  int coin = 0;
  int coin_free = 0;
  int ios_seal = 0;
  int ios_seal_free = 0;
  int android_seal = 0;
  int android_seal_free = 0;
  int booster_remaining_time = 0;  // seconds
  int stage_id = 0;                // the furthest stage
  int profile_unit_id = 0;
  int monthly_ticket_remaining_time = 0;  // seconds
  int clear_ticket = 0;
  int tutorial_step = 0;
};
// Boost.Describe takes the bases first, then the members. A member added to the struct but not to
// this list stays invisible to code that walks the descriptors.
BOOST_DESCRIBE_STRUCT(Login, (),
                      (token, player_id, nick, public_id, level, exp, coin, coin_free, ios_seal,
                       ios_seal_free, android_seal, android_seal_free, booster_remaining_time,
                       stage_id, profile_unit_id, monthly_ticket_remaining_time, clear_ticket,
                       tutorial_step))

// Both kinds of stamina, recovered up to now.
struct Stamina {
  int heart = 0;
  int raid_heart = 0;
  // Counts down for heart alone; raid_heart has its own countdown in the next field.
  int next_recovery_sec = 0;
  int raid_next_recovery_sec = 0;
};
BOOST_DESCRIBE_STRUCT(Stamina, (), (heart, raid_heart, next_recovery_sec, raid_next_recovery_sec))

// A running booster.
struct ActiveBooster {
  std::string category;
  int remaining_time = 0;  // seconds
};
BOOST_DESCRIBE_STRUCT(ActiveBooster, (), (category, remaining_time))

// The seven rewards of the current daily bonus.
struct DailyBonusWeek : DailyRewards {
  std::int64_t remaining_time = 0;  // seconds left in the week
};
// Lists only the member added here. The seven rewards are reached through the named base, so
// dropping DailyRewards from the list would hide them.
BOOST_DESCRIBE_STRUCT(DailyBonusWeek, (DailyRewards), (remaining_time))

// A special login reward that has just been put into the gift box.
struct LoginReward {
  int reward_count = 0;
  std::string message;
  std::string reward_type;
  int reward_id = 0;
};
// The described order differs from the declared one: reward_count is declared first but described
// last. Positional initialisation follows the declaration, so {3, "hi"} sets a count of 3 and a
// message, while a walk over the descriptors meets message first.
BOOST_DESCRIBE_STRUCT(LoginReward, (), (message, reward_type, reward_id, reward_count))

// The tutorial step now stored, and what reaching it granted.
struct TutorialProgress {
  // Empty when the step granted nothing. Each element holds balances after the grant, so a coin of
  // 500 replaces the known balance and is not added to it.
  std::vector<NetworkCommClass::Reward> reward;
  int step = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialProgress, (), (reward, step))

}  // namespace rows

struct APIPlayerLoginReq : APIRequest {};
// Needed even with no members of its own: a description is not inherited, so without this line the
// type would count as undescribed.
BOOST_DESCRIBE_STRUCT(APIPlayerLoginReq, (APIRequest), ())
using APIPlayerLoginRes = RowsResponse<rows::Login>;

using APIPlayerLoginRecive = rows::Login;

struct APIPlayerRegistReq : APIRequest {
  std::string nickname;
};
// The reply is a bare APIResponse, so unlike signing in, registering yields no typed profile row.
BOOST_DESCRIBE_STRUCT(APIPlayerRegistReq, (APIRequest), (nickname))
using APIPlayerRegistRes = APIResponse;

struct APIPlayerHeartReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIPlayerHeartReq, (APIRequest), ())
using APIPlayerHeartRes = RowsResponse<rows::Stamina>;

using APIPlayerHeartRecive = rows::Stamina;

struct APIPlayerCurrencyReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIPlayerCurrencyReq, (APIRequest), ())
using APIPlayerCurrencyRes = APIResponse;

struct APIVideoCooldownReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIVideoCooldownReq, (APIRequest), ())
using APIVideoCooldownRes = RowsResponse<rows::VideoTimes>;

// No row means that no booster runs.
struct APIPlayerActiveBoosterReq : APIRequest {};
// The reply shares its row type with BoosterPurchase, so a change to ActiveBooster also changes
// what buying a booster returns.
BOOST_DESCRIBE_STRUCT(APIPlayerActiveBoosterReq, (APIRequest), ())
using APIPlayerActiveBoosterRes = RowsResponse<rows::ActiveBooster>;

struct APIPlayerItemAllReq : APIRequest {};
// ItemCount is also the item row of ItemPurchase, so both replies change together.
BOOST_DESCRIBE_STRUCT(APIPlayerItemAllReq, (APIRequest), ())
using APIPlayerItemAllRes = RowsResponse<rows::ItemCount>;

struct APIPlayerDailyBonusReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIPlayerDailyBonusReq, (APIRequest), ())
using APIPlayerDailyBonusRes = RowsResponse<rows::DailyStamps>;

struct APIDailyBonusAllReq : APIRequest {};
// Gives the week's rewards, whereas APIPlayerDailyBonusReq gives the player's stamps.
BOOST_DESCRIBE_STRUCT(APIDailyBonusAllReq, (APIRequest), ())
using APIDailyBonusAllRes = RowsResponse<rows::DailyBonusWeek>;

struct APIParticularLoginRewardReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIParticularLoginRewardReq, (APIRequest), ())
using APIParticularLoginRewardRes = RowsResponse<rows::LoginReward>;

struct APIMonthlyTicketRewardReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIMonthlyTicketRewardReq, (APIRequest), ())
using APIMonthlyTicketRewardRes = APIResponse;

struct APIProgressTutorialStepReq : APIRequest {
  // The step asked for; the reply carries its own step, the one actually stored.
  int step = 0;
};
BOOST_DESCRIBE_STRUCT(APIProgressTutorialStepReq, (APIRequest), (step))
using APIProgressTutorialStepRes = RowsResponse<rows::TutorialProgress>;
