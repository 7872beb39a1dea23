// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/shared/mission_progress.h"

#include "platform/json/json.h"

namespace {

constexpr int kDaysPerWeek = 7;

}  // namespace

// Looks the counter up by its key in the JSON form of the counters, so renaming a key there makes
// missions that use the old name read 0.
int MissionCounter(const rows::MissionCounters& counters, std::string_view detail) {
  const json::Value byName = json::ToValue(counters);
  const json::Value* counter = byName.Find(detail);
  return counter ? counter->AsInt() : 0;
}

MissionPeriod MissionPeriod::Day(DateTime now) {
  // Converted before the time is cut off, because the UTC date can differ from the local one.
  const DateTime today = now.ToLocal().Date();
  return {today, today.AddDays(1)};
}

MissionPeriod MissionPeriod::Week(DateTime now) {
  const DateTime today = Day(now).start;
  // Counts days back to Monday with Sunday as 0: Monday gives (1 + 6) % 7 = 0, and Sunday gives 6,
  // so Sunday closes the week.
  const int sinceMonday = (static_cast<int>(today.DayOfWeek()) + kDaysPerWeek - 1) % kDaysPerWeek;
  const DateTime monday = today.AddDays(-sinceMonday);
  return {monday, monday.AddDays(kDaysPerWeek)};
}

bool MissionPeriod::Contains(DateTime utc) const {
  const DateTime local = utc.ToLocal();
  return start <= local && local <= end;
}
