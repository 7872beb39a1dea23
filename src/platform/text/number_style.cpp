// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/number_style.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/text/format.h"
#include "platform/text/numbers.h"

namespace {

// A number as decimal digits, of which the first wholeCount stand before the point.
struct Decimal {
  bool negative = false;
  std::string digits;
  int wholeCount = 0;
};

struct Layout {
  int leastWhole = 1;
  int leastFraction = 0;
  int mostFraction = 0;
  bool grouped = false;
  std::string_view prefix;
  std::string_view suffix;
};

// The count in a style such as "D2", or nothing when the style is not of that letter.
std::optional<int> CountAfter(char letter, std::string_view style, int usual) {
  constexpr std::size_t kLongestStyle = 3;
  if (style.empty() || style.size() > kLongestStyle || std::toupper(style[0]) != letter) return {};
  const auto count = style.size() == 1 ? usual : TryParseInt(style.substr(1));
  return count >= 0 ? count : std::nullopt;
}

Layout PictureLayout(std::string_view picture) {
  const std::size_t first = picture.find_first_of("0#.");
  const std::size_t last = picture.find_last_of("0#");
  if (last == picture.npos) throw FormatError(fmt::format("Unknown number style \"{}\"", picture));
  const std::string_view body = picture.substr(first, last + 1 - first);
  const std::string_view whole = body.substr(0, body.find('.'));
  const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
  return {.leastWhole = static_cast<int>(std::ranges::count(whole, '0')),
          .leastFraction = static_cast<int>(std::ranges::count(fraction, '0')),
          .mostFraction = static_cast<int>(fraction.size()),
          .grouped = whole.find(',') != whole.npos,
          .prefix = picture.substr(0, first),
          .suffix = picture.substr(last + 1)};
}

Layout LayoutOf(std::string_view style) {
  if (const auto width = CountAfter('D', style, 1)) return {.leastWhole = std::max(*width, 1)};
  if (const auto places = CountAfter('F', style, 2)) return {1, *places, *places, false};
  if (const auto places = CountAfter('N', style, 2)) return {1, *places, *places, true};
  return PictureLayout(style);
}

// Leaves exactly that many digits after the point.
void RoundTo(Decimal& number, int places) {
  // Leading zeros give a small number a whole part and a carry somewhere to go.
  const int zeros = std::max(0, -number.wholeCount) + 1;
  number.digits.insert(0, zeros, '0');
  number.wholeCount += zeros;

  const std::size_t kept = number.wholeCount + places;
  const bool up = kept < number.digits.size() && number.digits[kept] >= '5';
  number.digits.resize(kept, '0');
  if (!up) return;
  auto digit = number.digits.rbegin();
  for (; *digit == '9'; ++digit) *digit = '0';
  ++*digit;
}

std::string WholePart(const Decimal& number, const Layout& layout) {
  constexpr int kGroupSize = 3;
  std::string whole = number.digits.substr(0, number.wholeCount);
  whole.erase(0, whole.find_first_not_of('0'));
  whole = fmt::format("{:0>{}}", whole, layout.leastWhole);
  if (!layout.grouped) return whole;
  for (auto at = std::ssize(whole) - kGroupSize; at > 0; at -= kGroupSize) whole.insert(at, ",");
  return whole;
}

std::string Render(Decimal number, const Layout& layout) {
  RoundTo(number, layout.mostFraction);
  std::string fraction = number.digits.substr(number.wholeCount);
  while (std::ssize(fraction) > layout.leastFraction && fraction.back() == '0') fraction.pop_back();
  const bool isZero = number.digits.find_first_not_of('0') == std::string::npos;
  return fmt::format("{}{}{}{}{}{}", number.negative && !isZero ? "-" : "", layout.prefix,
                     WholePart(number, layout), fraction.empty() ? "" : ".", fraction,
                     layout.suffix);
}

}  // namespace

std::string StyleInteger(std::int64_t number, std::string_view style) {
  std::string digits = std::to_string(number);
  if (style.empty()) return digits;
  if (const auto width = CountAfter('X', style, 1)) {
    return fmt::format(fmt::runtime(style[0] == 'x' ? "{:0{}x}" : "{:0{}X}"), number, *width);
  }
  if (number < 0) digits.erase(0, 1);
  return Render({number < 0, digits, static_cast<int>(digits.size())}, LayoutOf(style));
}

std::string StyleFraction(double number, int significantDigits, std::string_view style) {
  if (style.empty() || !std::isfinite(number))
    return fmt::format("{:.{}g}", number, significantDigits);
  const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
  const std::size_t exponentAt = scientific.find('e');
  std::string digits = scientific.substr(0, exponentAt);
  std::erase(digits, '.');
  const int exponent = ParseInt(scientific.substr(exponentAt + 1));
  return Render({number < 0, digits, exponent + 1}, LayoutOf(style));
}
