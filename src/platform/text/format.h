// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Composite formats, as the game's texts and tables use them: "{index[,width][:style]}", with "{{"
// and "}}" for the braces themselves. A number's style is D2 (padded), N0 (grouped), F1 (fixed), X2
// (hexadecimal) or a picture such as 00, 0.00, 0.# or #,##0; halves round away from zero. A date's
// style is a DateTime pattern.

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/time/date_time.h"

// A malformed format, or one that names an argument that was not given.
class FormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// One argument of a composite format.
class FormatArgument {
 public:
  template <std::integral Integer>
  FormatArgument(Integer number) : FormatArgument(static_cast<std::int64_t>(number)) {}
  FormatArgument(std::int64_t number);
  FormatArgument(float number);
  FormatArgument(double number);
  FormatArgument(bool flag);
  FormatArgument(const char* text);
  FormatArgument(std::string_view text);
  FormatArgument(const std::string& text);
  FormatArgument(DateTime time);
  FormatArgument(const FormatArgument& other);
  FormatArgument& operator=(const FormatArgument& other);
  ~FormatArgument();

  std::string ToString(std::string_view style) const;

 private:
  std::variant<std::int64_t, float, double, std::string, DateTime> value_;
};

std::string FormatTextList(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string FormatText(std::string_view format, const Arguments&... arguments) {
  const std::array<FormatArgument, sizeof...(Arguments)> list = {FormatArgument(arguments)...};
  return FormatTextList(format, list);
}

// 1234567 as "1,234,567".
std::string GroupDigits(std::int64_t number);
