// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>

// A length of time, which may be negative, in ticks of 100 nanoseconds.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  // These throw std::out_of_range for a length that ticks cannot hold.
  static TimeSpan FromSeconds(double seconds);
  // The longer units chain down to FromSeconds and so share its range check and rounding: 1.5 days
  // become 36 hours, 2,160 minutes and then 129,600 seconds.
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  std::int64_t Ticks() const { return ticks_; }

  // The whole parts, as in 2 days 3:04:05. Each has the sign of the span.
  int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  // Division and remainder both cut toward zero, so a span of -90 minutes gives -1 hour and -30
  // minutes.
  int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

  // The totals express the whole span in one unit: 90 minutes are 1.5 total hours, while Hours
  // gives 1.
  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

  // Arithmetic is not range-checked. The result must fit 64-bit ticks, roughly 29,000 years either
  // way.
  TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  TimeSpan operator-() const { return TimeSpan(-ticks_); }
  auto operator<=>(const TimeSpan& other) const = default;

 private:
  // Private and explicit, so that other code has to name a unit and a bare number does not turn
  // into a span.
  explicit constexpr TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  std::int64_t ticks_ = 0;
};
