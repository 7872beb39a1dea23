// SPDX-License-Identifier: GPL-3.0-or-later
// The coins of the loading screen's mini-game, of which each local day has an allowance.

#include "network/records/shop_records.h"
#include "network/shared/zeto_utility.h"
#include "platform/time/device_clock.h"
#include "rules/content/item_function.h"
#include "rules/rule_frame.h"

using namespace rule;
using namespace TemplateText;

namespace {

// Nothing when the day is over or the record cannot be read: both start a new allowance.
std::optional<int> PaidToday(const UserData& record, DateTime now) {
  const auto stored = json::TryRead<Minigame>(ReadText(record, UserKey::kMinigame));
  if (!stored || stored->field.empty()) return std::nullopt;
  // Only the first row is looked at, as Payout stores a list of just one.
  const rows::MinigamePayout& payout = stored->field.front();
  const auto stamp = DateTime::TryParse(payout.last_reward_at);
  if (!stamp) return std::nullopt;
  // Compares local dates, not hours passed: a payout at 23:50 no longer counts at 00:10, while one
  // at 00:10 still counts at 23:50 that day.
  if (payout.minigame == MINI_GAME1 && LocalDate(*stamp) < LocalDate(now)) return std::nullopt;
  return payout.count;
}

UserData Payout(int count, DateTime now) {
  UserData changes;
  // Replaces the whole stored list with a single row, whose time stamp decides on which day the
  // count is valid.
  WriteModel(changes, Minigame{{{count, MINI_GAME1, now.ToString()}}});
  return changes;
}

json::Value GrantRow(int credit, int freeCoins, const UserData& record) {
  // A missing or unreadable expiry is answered as the device's present time, so the field always
  // holds a date.
  const auto pvpExpiry = DateTime::TryParse(ReadText(record, UserKey::kPvpExpiryAt));
  const json::Object reward = {
      {"coin", credit},
      {"reward_type", COIN},
      {"coin_free", freeCoins},
      {"pvp_expiry_at", pvpExpiry.value_or(DeviceClock::Now()).ToIsoString()}};
  json::Value row;
  // A list with one element, the reward, not a list made of the number 1 and the reward.
  row["reward"] = json::Array(1, reward);
  return row;
}

}  // namespace

RuleTask ItemFunction::remain_minigame_coin(APIRemainMinigameCoinReq, BackendService& service) {
  const auto now = co_await backend::ReadServerTime();
  if (!now) co_return service.Fail(SOURCE_ERROR);
  const auto record = co_await backend::ReadUserData({UserKey::kMinigame});
  if (!record) co_return service.Fail(NOT_FOUND_PLAYER);

  const std::optional<int> paid = PaidToday(*record, *now);
  // Never below zero: with an allowance of 100 and 130 already paid, the answer is 0 and not -30.
  if (paid) co_return service.Row(rows::MinigameAllowance{std::max(MAX_MINIGAME1 - *paid, 0)});
  // Stores a count of 0 stamped with the server's time. gain_minigame_coin does not check the day
  // itself and relies on this row being renewed here.
  co_return co_await Commit(Payout(0, *now), service.Row(rows::MinigameAllowance{MAX_MINIGAME1}));
}

RuleTask ItemFunction::gain_minigame_coin(APIGainMinigameCoinReq request, BackendService& service) {
  const auto clock = backend::ReadServerTime();
  const auto record = co_await backend::ReadUserData(
      {UserKey::kPvpExpiryAt, UserKey::kCoinFree, UserKey::kCoin, UserKey::kMinigame});
  const auto now = co_await clock;
  if (!record || !now) co_return service.Fail(SOURCE_ERROR);
  const auto payouts = StoredRecordRows<Minigame>(*record);
  const auto* payout = FindRow(payouts, &rows::MinigamePayout::minigame, MINI_GAME1);
  // Without a row there is no allowance to draw on, so the rule ends well but grants nothing.
  if (!payout) co_return service.Succeed();

  // The smaller of what is asked for and what is left: with an allowance of 100, 70 paid and 50
  // asked for, 30 are allowed.
  const int allowed = std::min(request.coin, MAX_MINIGAME1 - payout->count);
  const int credit = ZetoUtility::check_max_coin(*record, allowed);
  const int freeCoins = StoredCoins(*record).Free() + credit;
  // The count grows by what was credited, not by what was asked for. If check_max_coin lets 20 of
  // those 30 through, the count goes from 70 to 90 and 10 remain.
  UserData changes = Payout(payout->count + credit, *now);
  // Count and balance share one Write, so neither is stored by a call of its own.
  WriteInt(changes, UserKey::kCoinFree, freeCoins);
  if (!co_await Write(changes)) co_return service.Fail(SOURCE_ERROR);
  // A credit of 0 is still written and answered, but leaves no log entry.
  if (credit > 0) LogFreeGrant("add_coin_log", credit, "minigame");
  co_return service.Row(GrantRow(credit, freeCoins, *record));
}
