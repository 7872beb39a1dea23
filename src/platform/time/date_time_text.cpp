// SPDX-License-Identifier: GPL-3.0-or-later
#include <fmt/format.h>

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "platform/text/strings.h"
#include "platform/time/date_time.h"

namespace {

enum Group {
  kYear = 1,
  kMonth,
  kDay,
  kHour,
  kMinute,
  kSecond,
  kFraction,
  kZone,
  kSign,
  kZoneHours,
  kZoneMinutes
};

constexpr std::size_t kLongestDateText = 40;

const std::regex& DatePattern() {
  static const std::regex pattern(R"((\d{4})[-/](\d\d?)[-/](\d\d?))"
                                  R"((?:[ T](\d\d?):(\d\d?)(?::(\d\d?)(\.\d+)?)?)?)"
                                  R"((Z|([-+])(\d\d):?(\d\d))?)");
  return pattern;
}

DateTime FromMatch(const std::cmatch& match) {
  const auto number = [&](Group group) {
    return match[group].matched ? std::stoi(match[group]) : 0;
  };
  DateTime time(number(kYear), number(kMonth), number(kDay), number(kHour), number(kMinute),
                number(kSecond));
  if (match[kFraction].matched) time = time.AddSeconds(std::stod(match[kFraction]));
  if (!match[kZone].matched) return time;
  const int offset = number(kZoneHours) * 60 + number(kZoneMinutes);
  return time.AddMinutes(match[kSign] == "-" ? offset : -offset).WithKind(DateTimeKind::Utc);
}

std::optional<int> FieldValue(const DateTime& time, char letter, std::size_t width) {
  switch (letter) {
    case 'y':
      return width <= 2 ? time.Year() % 100 : time.Year();
    case 'M':
      return time.Month();
    case 'd':
      return time.Day();
    case 'H':
      return time.Hour();
    case 'm':
      return time.Minute();
    case 's':
      return time.Second();
    case 'f':
      return time.Ticks() % TimeSpan::kTicksPerSecond * 1000 / TimeSpan::kTicksPerSecond;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  const std::string trimmed = Trim(text);
  std::cmatch match;
  if (trimmed.size() > kLongestDateText) return std::nullopt;
  if (!std::regex_match(trimmed.c_str(), match, DatePattern())) return std::nullopt;
  try {
    return FromMatch(match);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

DateTime DateTime::Parse(std::string_view text) {
  const auto time = TryParse(text);
  if (!time) throw std::invalid_argument(fmt::format("\"{}\" is not a date", text));
  return *time;
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    const std::size_t width = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
    const auto value = FieldValue(*this, pattern[0], width);
    text += value ? fmt::format("{:0{}}", *value, width) : pattern.substr(0, width);
    pattern.remove_prefix(width);
  }
  return text;
}

std::string DateTime::ToIsoString() const {
  return ToString(kind_ == DateTimeKind::Utc ? "yyyy-MM-ddTHH:mm:ssZ" : "yyyy-MM-ddTHH:mm:ss");
}
