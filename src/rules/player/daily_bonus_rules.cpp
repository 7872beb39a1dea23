// SPDX-License-Identifier: GPL-3.0-or-later
// The daily bonus: seven slots a week, of which each day with a login takes the next.

#include "network/records/player_records.h"
#include "platform/text/strings.h"
#include "rules/player/gift_box.h"
#include "rules/player/player_function.h"

using namespace rule;
using namespace TemplateText;

namespace {

using Week = rows::DailyBonusProgress;

constexpr DateTime kNever;

std::optional<rows::DailyBonusSet> RunningSet(const TitleData& titles, DateTime now) {
  for (const rows::DailyBonusSet& set : StoredRows<DailyBonus>(titles)) {
    if (set.start_date <= now && now <= set.end_date) return set;
  }
  return std::nullopt;
}

BackendResult NoRunningSet() {
  return Abort(NOT_FOUND_MASTER_DATA, "{0} not found daily_bonus data");
}

int DaysToNextSunday(DateTime now) {
  return MAX_DAY - static_cast<int>(now.DayOfWeek());
}

bool IsBeforeToday(DateTime time, DateTime now) {
  return time == kNever || LocalDate(time) < LocalDate(now);
}

// The stored week while it lasts, which includes the local day of its end, or else a new one.
Week CurrentWeek(const Week& stored, DateTime now) {
  if (!IsBeforeToday(stored.expiry_at, now)) return stored;
  Week week;
  week.expiry_at = now.Date().AddDays(DaysToNextSunday(now));
  return week;
}

std::string GiftTitle(const TitleData& titles) {
  for (const rows::Message& row : StoredRows<MessageJapanese>(titles)) {
    if (ToUpper(row.msg_key) == MSG_DAILY_BONUS) return row.message;
  }
  throw std::out_of_range("the daily bonus has no message");
}

// Nothing on the eighth day of a week whose slots are all taken.
std::optional<int> FirstOpenSlot(Week week) {
  for (int slot = 1; slot <= MAX_DAY; ++slot) {
    if (week.Stamp(slot) == 0) return slot;
  }
  return std::nullopt;
}

void AddGift(Gift& box, const rows::DailyReward& reward, const std::string& title, DateTime now) {
  const rows::TextGift gift = {.id = NextGiftId(box),
                               .type_id = reward.id,
                               .count = reward.count,
                               .title = title,
                               .type = reward.type,
                               .from_gift = GIFT::GIFT_FROM_DAILY_BONUS,
                               .created_at = now.ToString(),
                               .updated_at = now.ToString()};
  box.field.push_back(gift);
  LogPresent("add", gift, gift.created_at);
}

void LogWeek(const std::string& playerId, const Week& week) {
  json::Value body = json::ToValue<rows::DailyStamps>(week);
  body.AsObject().insert(body.AsObject().begin(), {"player_id", playerId});
  body["expiry_at"] = week.expiry_at.ToIsoString();
  LogEvent("daily_bonus_log", body);
}

}  // namespace

RuleTask PlayerFunction::player_daily_bonus(APIPlayerDailyBonusReq, BackendService& service) {
  const auto clock = backend::ReadServerTime();
  const auto titles = co_await backend::ReadTitleData({TitleKey::kDailyBonus, TitleKey::kMessage});
  const auto now = co_await clock;
  if (!now || !titles) co_return service.Fail(SOURCE_ERROR);
  const auto set = RunningSet(*titles, *now);
  if (!set) co_return NoRunningSet();

  const UserData record = *co_await backend::ReadAllUserData();
  auto weeks = ReadModel<PlayerDailyBonus>(record);
  if (weeks.field.empty()) {
    weeks.field.emplace_back();
    co_await WriteStored(weeks);
  }
  Week week = CurrentWeek(weeks.field.front(), *now);
  if (!IsBeforeToday(week.last_reward_at, *now)) co_return service.Fail(ALREADY_DAILY_BONUS);

  auto box = StoredRecord<Gift>(record);
  if (const auto slot = FirstOpenSlot(week)) {
    AddGift(box, set->RewardOf(*slot), GiftTitle(*titles), *now);
    week.last_reward_at = *now;
    week.Stamp(*slot) = 1;
  }
  for (int slot = 1; slot <= MAX_DAY; ++slot) week.Stamp(slot) = week.Stamp(slot) == 0 ? 0 : 1;
  LogWeek(StoredText(record, UserKey::kPlayerId), week);

  UserData changes;
  WriteModel(changes, box);
  WriteModel(changes, PlayerDailyBonus{{week}});
  co_return co_await Commit(changes, service.Row<rows::DailyStamps>(week));
}

RuleTask PlayerFunction::daily_bonus_all(APIDailyBonusAllReq, BackendService& service) {
  const auto clock = backend::ReadServerTime();
  const auto titles = co_await backend::ReadTitleData({TitleKey::kDailyBonus});
  const auto now = co_await clock;
  if (!now || !titles) co_return service.Fail(SOURCE_ERROR);
  const auto set = RunningSet(*titles, *now);
  if (!set) co_return NoRunningSet();

  // The whole days until the week's end on the coming Sunday, today among them, which the notice
  // shows as the days left before the bonus starts again. A week opened midweek has fewer days
  // than slots; that is no fault of the count, since the slots count logins and not weekdays.
  const TimeSpan left = now->AddDays(DaysToNextSunday(*now)).ToLocal() - now->ToLocal();
  const rows::DailyBonusWeek week{*set, std::max(WholeSeconds(left), 0)};
  co_return service.Row(InKeyOrder(json::ToValue(week), {"remaining_time"}));
}
