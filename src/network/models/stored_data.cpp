// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/models/stored_data.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <limits>

#include "platform/text/numbers.h"

namespace {

// Read and replaced by different threads without a lock, so it is atomic. Null, the starting
// value, means that nobody is told.
std::atomic<UnreadableListener> unreadableListener{nullptr};

// The unnamed second parameter is there for its type alone: NumberIn passes Number(), and overload
// resolution picks the int or the 64-bit parser.
std::optional<int> Exact(std::string_view text, int) {
  return TryParseInt(text);
}

std::optional<std::int64_t> Exact(std::string_view text, std::int64_t) {
  return TryParseInt64(text);
}

// A number written otherwise, such as "1e20", "3.0" or one of twenty digits, taken into the range
// of Number; none for what is no number at all.
template <class Number>
std::optional<Number> Nearest(std::string_view text) {
  using Limits = std::numeric_limits<Number>;
  const std::optional<double> number = TryParseDouble(text);
  if (!number) return std::nullopt;
  // Both bounds are tested before the cast, because casting a double outside the range of Number
  // is undefined. The 64-bit maximum rounds up to 2^63 as a double, which no longer fits, so
  // equality has to clamp too: "1e20" gives the maximum.
  if (*number >= static_cast<double>(Limits::max())) return Limits::max();
  if (*number <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Number>(std::trunc(*number));
}

template <class Number>
Number NumberIn(std::string_view key, std::string_view text) {
  // The exact parse comes first because a double cannot hold every 64-bit integer above 2^53; a
  // large id would lose its last digits in Nearest.
  if (const auto exact = Exact(text, Number())) return *exact;
  // The listener is told even when Nearest rescues the value: "3.0" is reported and still read as
  // 3.
  TellUnreadable(key, text);
  return Nearest<Number>(text).value_or(0);
}

template <class Number>
Number ReadNumber(const StoredData& data, const std::string& key) {
  const auto found = data.find(key);
  return found == data.end() ? 0 : NumberIn<Number>(key, found->second);
}

}  // namespace

UnreadableListener ListenForUnreadable(UnreadableListener listener) {
  return unreadableListener.exchange(listener);
}

void TellUnreadable(std::string_view key, std::string_view text) {
  // The pointer is loaded once into a local, so an exchange on another thread cannot turn it null
  // between the test and the call.
  if (const UnreadableListener listener = unreadableListener) listener(key, text);
}

std::string ReadText(const StoredData& data, const std::string& key) {
  return data.contains(key) ? data.at(key) : std::string();
}

// What the record holds from before the server refused such values: the player must still get in.
int IntIn(std::string_view key, std::string_view text) {
  return NumberIn<int>(key, text);
}

int ReadInt(const StoredData& data, const std::string& key) {
  return ReadNumber<int>(data, key);
}

std::int64_t ReadInt64(const StoredData& data, const std::string& key) {
  return ReadNumber<std::int64_t>(data, key);
}

int ReadCount(const StoredData& data, const std::string& key) {
  const int count = ReadInt(data, key);
  if (count >= 0 && count <= kMostCount) return count;
  // at() finds the key here, since a missing one reads as 0 and has already returned. A text of
  // twenty digits is told twice: NumberIn reports it and gives the int maximum, then this line
  // reports it again and 999,999,999 is returned.
  TellUnreadable(key, data.at(key));
  return std::clamp(count, 0, kMostCount);
}

void WriteInt(StoredData& data, const std::string& key, std::int64_t value) {
  data[key] = std::to_string(value);
}

UserData ChangedEntries(const UserData& before, const UserData& after) {
  UserData changed;
  // Needs both ranges sorted, which maps are. Whole pairs are compared, so a changed value counts:
  // {a:1, b:2} against {a:1, b:3} gives {b:3}. A key that only before has is not reported.
  std::ranges::set_difference(after, before, std::inserter(changed, changed.end()));
  return changed;
}
