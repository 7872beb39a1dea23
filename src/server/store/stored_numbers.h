// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user data that the game keeps as numbers, and the values that each can take. Other players'
// lists read these keys, so a value that no reader can take is refused where it would be written.

#include <cstdint>
#include <optional>
#include <string_view>

namespace server {

// The whole numbers that one key may hold, both ends included.
struct NumberRange {
  std::int64_t min = 0;
  std::int64_t max = 0;
};

// None for a key whose value is not a number.
std::optional<NumberRange> NumberRangeOf(std::string_view key);

// The number that the text writes plainly, as std::to_string would: "7" or "-7", but not "+7",
// "07", " 7", "7.0" or "".
std::optional<std::int64_t> ReadPlainNumber(std::string_view text);

// Whether the value may be stored under the key: any text for a key that holds no number.
bool IsStorable(std::string_view key, std::string_view value);

}  // namespace server
