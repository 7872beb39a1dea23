// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/functions/battles/event_seasons.h"

#include <fmt/format.h>

#include <stdexcept>

#include "server/functions/common/master_data.h"

namespace server {
namespace {

// Turns seasons that recur every year into dated periods in UTC. PeriodOf builds the period that
// opens in a given year, PeriodAround picks the first that has not ended, and EventStagesNow
// writes it into rows without dates.
constexpr char kDateText[] = "yyyy-MM-dd HH:mm:ss";

// Month stands before day because the defaulted comparison goes by field order, which makes it
// calendar order.
struct MonthDay {
  int month = 0;
  int day = 0;
  auto operator<=>(const MonthDay&) const = default;
};

MonthDay ReadDay(std::string_view text) {
  // 2001 is not a leap year, so "02-29", which does not come every year, is no valid day.
  const std::optional<DateTime> date = DateTime::TryParse("2001-" + std::string(text));
  if (!date) throw std::invalid_argument("no day of every year: " + std::string(text));
  return {date->Month(), date->Day()};
}

// The start of that day in the season's zone, read in UTC.
DateTime StartOf(int year, MonthDay day, TimeSpan zone) {
  // In a zone 540 minutes ahead, 1 January starts at 15:00 UTC on 31 December.
  return DateTime(year, day.month, day.day) - zone;
}

EventPeriod PeriodOf(const EventSeason& season, int year) {
  const MonthDay opens = ReadDay(season.opens);
  const MonthDay closes = ReadDay(season.closes);
  const TimeSpan zone = TimeSpan::FromMinutes(season.zone_minutes);
  // From "12-20" to "01-10" the season closes in the next year; equal days give a full year.
  const int closingYear = closes > opens ? year : year + 1;
  // `closes` is the first day after the season, while a period includes its end, hence one second
  // less.
  return {StartOf(year, opens, zone),
          StartOf(closingYear, closes, zone) - TimeSpan::FromSeconds(1)};
}

const EventSeason& SeasonOf(const Context& context, int eventId) {
  for (const EventSeason& season : ServerRows<EventSeason>(context)) {
    if (season.event_id == eventId) return season;
  }
  throw std::runtime_error(fmt::format("the event {} has neither dates nor a season", eventId));
}

}  // namespace

EventPeriod PeriodAround(const EventSeason& season, DateTime now) {
  // A period that began last year may still run; one of next year is the latest that can be next.
  const int year = (now + TimeSpan::FromMinutes(season.zone_minutes)).Year();
  for (int start = year - 1; start < year + 1; ++start) {
    const EventPeriod period = PeriodOf(season, start);
    if (now <= period.end) return period;
  }
  return PeriodOf(season, year + 1);
}

bool IsInSeason(const Context& context, int eventId) {
  // The period found has not ended yet, so only its start needs a test.
  return PeriodAround(SeasonOf(context, eventId), context.Now()).start <= context.Now();
}

EventStage EventStagesNow(const Context& context) {
  EventStage table = context.TitleData<EventStage>(EventStage::kKey);
  for (rows::EventStageEntry& event : table.field) {
    // A single given date is enough to leave the row as it is.
    if (!event.start_date.empty() || !event.end_date.empty()) continue;
    const EventPeriod period = PeriodAround(SeasonOf(context, event.event_id), context.Now());
    event.start_date = period.start.ToString(kDateText);
    event.end_date = period.end.ToString(kDateText);
  }
  return table;
}

}  // namespace server
