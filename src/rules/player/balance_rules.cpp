// SPDX-License-Identifier: GPL-3.0-or-later
// Stamina, currencies, video cool-downs, boosters and battle items.

#include "framework/player/user_info_manager.h"
#include "network/records/player_records.h"
#include "network/shared/player_utility.h"
#include "rules/player/player_function.h"
#include "rules/rule_frame.h"

using namespace rule;
using namespace UserKey;

namespace {

// Answers the commands for hearts, currencies, video cool-downs, boosters and items. A rule reads
// the stored keys it needs, compares them with the server's time where time matters, and answers
// with rows. Hearts and cool-downs are written back when something changed or was missing.
// UserInfoManager is shared state: three rules leave values in it, and player_currency takes its
// totals from it, so the profile has to be filled before the currencies are mirrored.
rows::VideoTimes NoVideoWatched() {
  const std::string past = "2011-01-01 00:00:00";
  return {past, past, past, past, past, past, past, past, past};
}

// A failure is left to the next report.
Task Mirror(std::string currency, int balance, int total) {
  // At most one of the two calls runs, since balance and total stay as they were passed in. A
  // balance of 80 against a total of 100 adds 20, a balance of 100 against 80 subtracts 20, and
  // equal amounts send nothing.
  if (balance < total) co_await backend::AddCurrency(currency, total - balance);
  if (balance > total) co_await backend::SubtractCurrency(currency, balance - total);
}

}  // namespace

RuleTask PlayerFunction::player_heart(APIPlayerHeartReq, BackendService& service) {
  const UserData stored = *co_await backend::ReadUserData(
      {kHeart, kRaidHeart, kHeartRechargeTime, kRaidHeartRechargeTime});
  RequireKeys(stored, {kHeart, kRaidHeart, kHeartRechargeTime, kRaidHeartRechargeTime});
  const DateTime now = *co_await backend::ReadServerTime();
  // Each stamina request moves this time forward, not just a login.
  UserInfoManager::Instance().lastLoginTime_ = now;

  // Recovery works on a copy, so that the record as it was read remains for the comparison below.
  UserData record = stored;
  const auto hearts = PlayerUtility::heart_recovery(record, now);
  const auto raidHearts = PlayerUtility::raid_heart_recovery(record, now);
  // A request that finds nothing to recover costs no write.
  if (record != stored) co_await Write(record);
  co_return service.Row(rows::Stamina{.heart = hearts.count,
                                      .raid_heart = raidHearts.count,
                                      .next_recovery_sec = hearts.secondsToNext,
                                      .raid_next_recovery_sec = raidHearts.secondsToNext});
}

// The backend's currencies follow the profile's totals, never the other way round.
RuleTask PlayerFunction::player_currency(APIPlayerCurrencyReq, BackendService& service) {
  const auto inventory = co_await backend::ReadInventory();
  const backend::NumberMap& balances = inventory->currencies;
  const UserInfoManager& profile = UserInfoManager::Instance();
  co_await Mirror(backend::kCoins, balances.at(backend::kCoins), profile.TotalCoin());
  co_await Mirror(backend::kSeals, balances.at(backend::kSeals), profile.TotalSeal());
  co_return service.Succeed();
}

RuleTask PlayerFunction::player_video_cooldown(APIVideoCooldownReq, BackendService& service) {
  const auto record = co_await backend::ReadUserData({kVideoCooldown});
  if (!record) co_return service.Fail(TemplateText::NOT_FOUND_MASTER_DATA);

  auto times = ReadModel<PlayerVideo>(*record);
  // A player without a stored row gets one whose times all lie in the past. It is stored at once,
  // so the next request finds a row.
  if (times.field.empty()) {
    times.field.push_back(NoVideoWatched());
    co_await WriteStored(times);
  }
  // The profile receives the same rows that are sent, whether they were stored or have just been
  // made.
  UserInfoManager::Instance().player_video_cooldown_list = times;
  co_return service.Rows(times.field);
}

RuleTask PlayerFunction::player_active_booster(APIPlayerActiveBoosterReq, BackendService& service) {
  const DateTime now = *co_await backend::ReadServerTime();
  const auto record = co_await backend::ReadUserData({kBooster});
  if (!record) co_return service.Fail(TemplateText::NOT_FOUND_MASTER_DATA);

  auto boosters = StoredRecordRows<PlayerActiveBooster>(*record);
  for (rows::TimedBooster& booster : boosters) {
    UserInfoManager::Instance().boosterExpiry_at_ = booster.expiry_at;
    const int seconds = WholeSeconds(booster.expiry_at - now);
    // A booster that has run out gives negative seconds, which are raised to 0: -30 becomes 0,
    // while 90 stays 90. At exactly 0 the row keeps the remaining_time it was read with.
    if (seconds != 0) booster.remaining_time = std::max(seconds, 0);
  }
  co_return service.Rows(boosters);
}

RuleTask PlayerFunction::player_item_all(APIPlayerItemAllReq, BackendService&) {
  return ListUserData<PlayerItemModel>();
}
