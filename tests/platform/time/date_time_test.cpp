// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/time/date_time.h"

#include <gtest/gtest.h>

#include "platform/time/device_clock.h"

namespace {

TEST(DateTime, ReadsEveryStoredForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"2026-03-04 05:06:07", "2026-03-04T05:06:07"},
      {"2026/3/4 5:06", "2026-03-04T05:06:00"},
      {"2026-03-04", "2026-03-04T00:00:00"},
      {"2026-03-04T05:06:07.250Z", "2026-03-04T05:06:07Z"},
      {"2026-03-04T05:06:07+09:00", "2026-03-03T20:06:07Z"},
      {"0001-01-01 00:00:00", "0001-01-01T00:00:00"}};
  for (const auto& [text, iso] : cases) EXPECT_EQ(DateTime::Parse(text).ToIsoString(), iso);
  for (const char* text : {"", "2026-02-29", "2026-01-01 24:00", "0000-01-01", "2026-01-01 x"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST(DateTime, CountsOnTheCalendar) {
  const DateTime time(2024, 1, 31, 23, 30);
  EXPECT_EQ(time.AddMonths(1).ToString("M/d H:mm"), "2/29 23:30");
  EXPECT_EQ(time.AddSeconds(1800).Date(), DateTime(2024, 2, 1));
  EXPECT_EQ(time.DayOfWeek(), DayOfWeek::Wednesday);
  EXPECT_EQ((time - DateTime(2024, 1, 29)).Days(), 2);
  EXPECT_EQ(DateTime::FromUnixSeconds(time.UnixSeconds()), time);
  EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
}

TEST(DeviceClock, VirtualClockFollowsItsZone) {
  DeviceClock::SetVirtual(DateTime::Utc(2026, 12, 31, 14, 59, 59));
  DeviceClock::SetZone(std::chrono::hours(9));
  DeviceClock::Advance(1);
  EXPECT_EQ(DeviceClock::Now().ToString(), "2027-01-01 00:00:00");
  EXPECT_EQ(DeviceClock::Now().ToUtc(), DeviceClock::UtcNow());
  EXPECT_EQ(DateTime().ToUtc(), DateTime());
  DeviceClock::UseSystem();
  EXPECT_NEAR(DeviceClock::UtcNow().UnixSeconds(), std::time(nullptr), 5);
}

}  // namespace
