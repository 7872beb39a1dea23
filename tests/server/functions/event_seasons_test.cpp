// SPDX-License-Identifier: GPL-3.0-or-later
// The events' periods, which come back every year.

#include "server/functions/battles/event_seasons.h"

#include <gtest/gtest.h>

#include "support/test_names.h"

namespace server {
namespace {

// Checks how PeriodAround turns a season given as month and day into one dated period in UTC. Each
// case gives a moment and the start and end expected for it: the period running then, or the next
// one if none is. All the seasons use the offset below, in minutes ahead of UTC, so a day there
// begins at 15:00 UTC of the day before.
constexpr int kJapan = 9 * 60;

struct Case {
  const char* what;
  const char* opens;
  // The first day no longer in the season: with 09-01 the last second is 23:59:59 on 31 August in
  // Japan, 14:59:59 UTC.
  const char* closes;
  const char* now;    // UTC
  const char* start;  // the period that the list shows then, in UTC
  const char* end;
};

class EventSeasons : public testing::TestWithParam<Case> {};

TEST_P(EventSeasons, ThePeriodIsTheOneRunningOrTheNext) {
  const Case& c = GetParam();
  const EventSeason season{
      .event_id = 1, .opens = c.opens, .closes = c.closes, .zone_minutes = kJapan};
  const EventPeriod period = PeriodAround(season, DateTime::Parse(c.now));
  EXPECT_EQ(period.start.ToString(), c.start);
  EXPECT_EQ(period.end.ToString(), c.end);
}

// The moments lie close to the edges, where one second changes the answer. When closes is not
// later than opens, the period ends in the following year, so the winter cases need the year
// before in January and February. A close on 03-01 ends on 29 February in a leap year and on the
// 28th otherwise.
INSTANTIATE_TEST_SUITE_P(
    Dates, EventSeasons,
    testing::Values(Case{"summer before it opens in Japan", "07-01", "09-01", "2026-06-30 14:59:59",
                         "2026-06-30 15:00:00", "2026-08-31 14:59:59"},
                    Case{"summer at its last second", "07-01", "09-01", "2026-08-31 14:59:59",
                         "2026-06-30 15:00:00", "2026-08-31 14:59:59"},
                    Case{"summer once over waits for next year", "07-01", "09-01",
                         "2026-08-31 15:00:00", "2027-06-30 15:00:00", "2027-08-31 14:59:59"},
                    Case{"winter on New Year's Eve", "12-01", "03-01", "2026-12-31 14:59:59",
                         "2026-11-30 15:00:00", "2027-02-28 14:59:59"},
                    Case{"winter on New Year's Day", "12-01", "03-01", "2026-12-31 15:00:00",
                         "2026-11-30 15:00:00", "2027-02-28 14:59:59"},
                    Case{"winter on a leap day", "12-01", "03-01", "2028-02-29 14:00:00",
                         "2027-11-30 15:00:00", "2028-02-29 14:59:59"},
                    Case{"between winters the next one", "12-01", "03-01", "2027-04-15 03:00:00",
                         "2027-11-30 15:00:00", "2028-02-29 14:59:59"},
                    Case{"closing on its opening day lasts a year", "01-01", "01-01",
                         "2026-04-15 03:00:00", "2025-12-31 15:00:00", "2026-12-31 14:59:59"}),
    NameByWhat());

}  // namespace
}  // namespace server
