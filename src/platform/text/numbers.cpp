// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/text/strings.h"

namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  const std::string trimmed = Trim(text);
  std::string_view digits = trimmed;
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  Number number{};
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

template <class Number>
Number Parse(std::string_view text) {
  const auto number = TryParse<Number>(text);
  if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
  return *number;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) {
  return TryParse<int>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
  return TryParse<std::int64_t>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
  return TryParse<double>(text);
}

int ParseInt(std::string_view text) {
  return Parse<int>(text);
}

std::int64_t ParseInt64(std::string_view text) {
  return Parse<std::int64_t>(text);
}

double ParseDouble(std::string_view text) {
  return Parse<double>(text);
}
