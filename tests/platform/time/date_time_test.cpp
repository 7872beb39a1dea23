// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/time/date_time.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/time/device_clock.h"

namespace {

// Checks parsing, calendar arithmetic, pattern output and the device clock against fixed moments.
// Only the clock test touches shared static state, and it hands the clock back to the system at
// its end.
TEST(DateTime, ReadsEveryStoredForm) {
  // Missing parts count as zero and fractions of a second are not written. An offset is taken off
  // to reach UTC, so 05:06 at +09:00 becomes 20:06 on the day before.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-03-04 05:06:07", "2026-03-04T05:06:07"},
      {"2026/3/4 5:06", "2026-03-04T05:06:00"},
      {"2026-03-04", "2026-03-04T00:00:00"},
      {"2026-03-04T05:06:07.250Z", "2026-03-04T05:06:07Z"},
      {"2026-03-04T05:06:07+09:00", "2026-03-03T20:06:07Z"},
      {"0001-01-01 00:00:00", "0001-01-01T00:00:00"}};
  for (const auto& [text, iso] : cases) EXPECT_EQ(DateTime::Parse(text).ToIsoString(), iso);
  // Refused are an empty text, a leap day in a common year, hour 24, year 0 and trailing
  // characters.
  for (const char* text : {"", "2026-02-29", "2026-01-01 24:00", "0000-01-01", "2026-01-01 x"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST(DateTime, CountsOnTheCalendar) {
  const DateTime time(2024, 1, 31, 23, 30);
  // February 2024 has no 31st, so the day is held to the 29th.
  EXPECT_EQ(time.AddMonths(1).ToString("M/d H:mm"), "2/29 23:30");
  EXPECT_EQ(time.AddSeconds(1800).Date(), DateTime(2024, 2, 1));
  EXPECT_EQ(time.DayOfWeek(), DayOfWeek::Wednesday);
  // The gap is 2 days and 23.5 hours; Days drops the part day.
  EXPECT_EQ((time - DateTime(2024, 1, 29)).Days(), 2);
  EXPECT_EQ(DateTime::FromUnixSeconds(time.UnixSeconds()), time);
  EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
}

// The screens' patterns, padded or not as each asks, at the edges of a day and of a year.
TEST(DateTime, WritesEachScreensPatternAtTheEdges) {
  // Midnight, the last second of a year, one-digit parts and two-digit parts show padding apart
  // from its absence.
  const DateTime times[] = {DateTime(2026, 1, 1, 0, 0, 0), DateTime(2026, 12, 31, 23, 59, 59),
                            DateTime(2026, 3, 4, 5, 6, 7), DateTime(2026, 10, 10, 12, 0, 0)};
  const std::pair<const char*, std::array<const char*, 4>> patterns[] = {
      {"達成日：yyyy年M月d日",
       {"達成日：2026年1月1日", "達成日：2026年12月31日", "達成日：2026年3月4日",
        "達成日：2026年10月10日"}},
      {"yyyy/MM/dd HH:mm",
       {"2026/01/01 00:00", "2026/12/31 23:59", "2026/03/04 05:06", "2026/10/10 12:00"}},
      {"M/d H:mm", {"1/1 0:00", "12/31 23:59", "3/4 5:06", "10/10 12:00"}},
      {"yyyy-MM-dd", {"2026-01-01", "2026-12-31", "2026-03-04", "2026-10-10"}},
      {"yyyy-MM-dd HH:mm:ss",
       {"2026-01-01 00:00:00", "2026-12-31 23:59:59", "2026-03-04 05:06:07",
        "2026-10-10 12:00:00"}}};
  for (const auto& [pattern, texts] : patterns) {
    for (std::size_t at = 0; at < std::size(times); ++at) {
      EXPECT_EQ(times[at].ToString(pattern), texts[at]) << pattern;
    }
  }
}

TEST(DeviceClock, VirtualClockFollowsItsZone) {
  // The virtual time is set in UTC: one second after 14:59:59 is 15:00, which nine hours east is
  // already the new year.
  DeviceClock::SetVirtual(DateTime::Utc(2026, 12, 31, 14, 59, 59));
  DeviceClock::SetZone(std::chrono::hours(9));
  DeviceClock::Advance(1);
  EXPECT_EQ(DeviceClock::Now().ToString(), "2027-01-01 00:00:00");
  EXPECT_EQ(DeviceClock::Now().ToUtc(), DeviceClock::UtcNow());
  // The earliest moment has nothing before it, so taking off nine hours must stop there instead of
  // throwing.
  EXPECT_EQ(DateTime().ToUtc(), DateTime());
  DeviceClock::UseSystem();
  EXPECT_NEAR(DeviceClock::UtcNow().UnixSeconds(), std::time(nullptr), 5);
}

}  // namespace
