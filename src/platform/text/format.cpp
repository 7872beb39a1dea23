// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/text/number_style.h"
#include "platform/text/numbers.h"
#include "platform/text/unicode.h"

namespace {

constexpr int kWidestField = 1000;
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// Removes the separator and what follows from text, and returns what followed.
std::string_view CutAt(std::string_view& text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == text.npos) return {};
  const std::string_view rest = text.substr(at + 1);
  text = text.substr(0, at);
  return rest;
}

std::string Align(std::string text, std::string_view widthText) {
  if (widthText.empty()) return text;
  const auto width = TryParseInt(widthText);
  if (!width || *width < -kWidestField || *width > kWidestField)
    throw FormatError("Bad field width");
  const std::string padding(std::max(0, std::abs(*width) - Utf16Length(text)), ' ');
  return *width < 0 ? text + padding : padding + text;
}

std::string FormatField(std::string_view field, std::span<const FormatArgument> arguments) {
  const std::string_view style = CutAt(field, ':');
  const std::string_view width = CutAt(field, ',');
  const int index = TryParseInt(field).value_or(-1);
  if (index < 0 || index >= std::ssize(arguments)) {
    throw FormatError(fmt::format("The format has no argument {{{}}}", field));
  }
  return Align(arguments[index].ToString(style), width);
}

struct Styler {
  std::string_view style;

  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(DateTime time) const {
    return style.empty() ? time.ToString() : time.ToString(style);
  }
  std::string operator()(std::int64_t number) const { return StyleInteger(number, style); }
  std::string operator()(float number) const { return StyleFraction(number, kFloatDigits, style); }
  std::string operator()(double number) const {
    return StyleFraction(number, kDoubleDigits, style);
  }
};

}  // namespace

FormatArgument::FormatArgument(std::int64_t number) : value_(number) {}
FormatArgument::FormatArgument(float number) : value_(number) {}
FormatArgument::FormatArgument(double number) : value_(number) {}
FormatArgument::FormatArgument(bool flag) : FormatArgument(flag ? "True" : "False") {}
FormatArgument::FormatArgument(const char* text) : value_(std::string(text)) {}
FormatArgument::FormatArgument(std::string_view text) : value_(std::string(text)) {}
FormatArgument::FormatArgument(const std::string& text) : value_(text) {}
FormatArgument::FormatArgument(DateTime time) : value_(time) {}
FormatArgument::FormatArgument(const FormatArgument& other) = default;
FormatArgument& FormatArgument::operator=(const FormatArgument& other) = default;
FormatArgument::~FormatArgument() = default;

std::string FormatArgument::ToString(std::string_view style) const {
  return std::visit(Styler{style}, value_);
}

std::string FormatTextList(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string text;
  for (auto at = format.find_first_of("{}"); at != format.npos; at = format.find_first_of("{}")) {
    text += format.substr(0, at);
    const char brace = format[at];
    format.remove_prefix(at + 1);
    if (format.starts_with(brace)) {
      text += brace;
      format.remove_prefix(1);
      continue;
    }
    const std::size_t end = format.find('}');
    if (brace == '}' || end == format.npos) throw FormatError("The format has an unmatched brace");
    text += FormatField(format.substr(0, end), arguments);
    format.remove_prefix(end + 1);
  }
  return text.append(format);
}

std::string GroupDigits(std::int64_t number) {
  return StyleInteger(number, "N0");
}
