// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/time/device_clock.h"

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

constexpr std::int64_t TicksAt(chrono::sys_days day) {
  return (day - kFirstDay).count() * TimeSpan::kTicksPerDay;
}

constexpr std::int64_t kUnixEpochTicks = TicksAt(chrono::sys_days());
constexpr std::int64_t kLastTick = TicksAt(chrono::year(kLastYear + 1) / 1 / 1) - 1;

chrono::sys_days DayAt(std::int64_t ticks) {
  return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

bool Within(int value, int lowest, int highest) {
  return value >= lowest && value <= highest;
}

// Clamps, so that "never" can be shown in any zone.
DateTime Shift(DateTime time, chrono::minutes offset, DateTimeKind kind) {
  const std::int64_t ticks = time.Ticks() + offset.count() * TimeSpan::kTicksPerMinute;
  return DateTime::FromTicks(std::clamp<std::int64_t>(ticks, 0, kLastTick), kind);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : kind_(kind) {
  const chrono::year_month_day date = chrono::year(year) / month / day;
  const bool isDate = Within(year, 1, kLastYear) && Within(month, 1, 12) && Within(day, 1, 31);
  const bool isTime = Within(hour, 0, 23) && Within(minute, 0, 59) && Within(second, 0, 59);
  if (!isDate || !date.ok() || !isTime) throw std::out_of_range("There is no such date or time");
  ticks_ = TicksAt(date) + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
           second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second) {
  return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
  if (ticks < 0 || ticks > kLastTick) throw std::out_of_range("The date is out of range");
  DateTime time;
  time.ticks_ = ticks;
  time.kind_ = kind;
  return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  return FromTicks(kUnixEpochTicks, DateTimeKind::Utc).AddSeconds(static_cast<double>(seconds));
}

std::int64_t DateTime::UnixSeconds() const {
  return ticks_ / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

int DateTime::Year() const {
  return static_cast<int>(chrono::year_month_day(DayAt(ticks_)).year());
}

int DateTime::Month() const {
  return static_cast<unsigned>(chrono::year_month_day(DayAt(ticks_)).month());
}

int DateTime::Day() const {
  return static_cast<unsigned>(chrono::year_month_day(DayAt(ticks_)).day());
}

DayOfWeek DateTime::DayOfWeek() const {
  return static_cast<::DayOfWeek>(chrono::weekday(DayAt(ticks_)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
  chrono::year_month_day date = chrono::year_month_day(DayAt(ticks_)) + chrono::months(months);
  if (!date.ok()) date = date.year() / date.month() / chrono::last;
  return FromTicks(TicksAt(date), kind_) + TimeOfDay();
}

DateTime DateTime::ToLocal() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return Shift(*this, DeviceClock::ZoneOffset(*this), DateTimeKind::Local);
}

DateTime DateTime::ToUtc() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset depends on the instant, which is only roughly known until it has been applied once.
  const DateTime rough = Shift(*this, -DeviceClock::ZoneOffset(*this), DateTimeKind::Utc);
  return Shift(*this, -DeviceClock::ZoneOffset(rough), DateTimeKind::Utc);
}
