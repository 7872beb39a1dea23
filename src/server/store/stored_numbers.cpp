// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/stored_numbers.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "network/models/keys.h"

namespace server {
namespace {

using namespace UserKey;

constexpr std::int64_t kLargestInt = std::numeric_limits<std::int32_t>::max();

// Balances, stamina, tickets, points and experience: spending never takes more than is held, and
// the game and the server read each as a 32-bit int.
constexpr NumberRange kCountRange = {0, kLargestInt};
// A player starts at level 1, and the level is read as a 32-bit int.
constexpr NumberRange kLevelRange = {1, kLargestInt};
// Stage, team and unit ids and the tutorial step, which are 0 before anything is chosen.
constexpr NumberRange kIdentifierRange = {0, kLargestInt};
// Unix seconds from which stamina comes back, 0 while it is full; the latest is the last second
// of the year 9999, the last that the game's clock writes.
constexpr NumberRange kUnixTimeRange = {0, 253'402'300'799};

struct NumberKey {
  std::string_view key;
  NumberRange range;
};

// Every key of the user data that the game writes as a number.
constexpr NumberKey kNumberKeys[] = {
    {kCoin, kCountRange},
    {kCoinFree, kCountRange},
    {kAndroidSeal, kCountRange},
    {kAndroidSealFree, kCountRange},
    {kIosSeal, kCountRange},
    {kIosSealFree, kCountRange},
    {kExp, kCountRange},
    {kRaidPt, kCountRange},
    {kHeart, kCountRange},
    {kRaidHeart, kCountRange},
    {kClearTicket, kCountRange},
    {kPvpTicket, kCountRange},
    {kLevel, kLevelRange},
    {kStageId, kIdentifierRange},
    {kCurrentTeam, kIdentifierRange},
    {kProfileUnitId, kIdentifierRange},
    {kTutorialStep, kIdentifierRange},
    {kHeartRechargeTime, kUnixTimeRange},
    {kRaidHeartRechargeTime, kUnixTimeRange},
};

}  // namespace

std::optional<NumberRange> NumberRangeOf(std::string_view key) {
  const auto entry = std::ranges::find(kNumberKeys, key, &NumberKey::key);
  if (entry == std::end(kNumberKeys)) return std::nullopt;
  return entry->range;
}

std::optional<std::int64_t> ReadPlainNumber(std::string_view text) {
  std::int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || std::to_string(number) != text) return std::nullopt;
  return number;
}

bool IsStorable(std::string_view key, std::string_view value) {
  const std::optional<NumberRange> range = NumberRangeOf(key);
  if (!range) return true;
  const std::optional<std::int64_t> number = ReadPlainNumber(value);
  return number && *number >= range->min && *number <= range->max;
}

}  // namespace server
