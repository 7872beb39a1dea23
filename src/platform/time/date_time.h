// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/time_span.h"

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A clock reading between the years 1 and 9999, and which clock it was read from. Comparisons and
// differences use the reading alone. Leaving the range throws std::out_of_range.
class DateTime {
 public:
  // The start of year 1, which stands for "never".
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixSeconds(std::int64_t seconds);

  // Reads "yyyy-MM-dd" or "yyyy/MM/dd", then optionally " " or "T" and "HH:mm[:ss[.fff]]". With
  // "Z" or an offset such as "+09:00" after it the result is UTC, otherwise unspecified.
  static std::optional<DateTime> TryParse(std::string_view text);
  // Throws std::invalid_argument.
  static DateTime Parse(std::string_view text);

  // The pattern knows yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss, s and fff; the rest is copied.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
  // "yyyy-MM-ddTHH:mm:ss", with "Z" for UTC.
  std::string ToIsoString() const;

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  // Takes the reading as UTC.
  std::int64_t UnixSeconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  ::DayOfWeek DayOfWeek() const;
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }
  // The start of the same day.
  DateTime Date() const { return *this - TimeOfDay(); }

  // A day that the new month lacks becomes its last day.
  DateTime AddMonths(int months) const;
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  // The same reading, relabelled.
  DateTime WithKind(DateTimeKind kind) const { return FromTicks(ticks_, kind); }
  // In the device's zone. An unspecified reading is taken as UTC.
  DateTime ToLocal() const;
  // An unspecified reading is taken as local.
  DateTime ToUtc() const;

  DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks(), kind_); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};
