// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/time/date_time.h"

namespace server {

// The tables that hold what the server's limits count, so that every server process on one
// database sees the same counts at once. Times are milliseconds since 1970 in UTC.
//
// - try_limits: the wrong passwords or codes given for each secret, by kind.
// - rate_buckets: a bucket of tokens for each address or player, by kind; a call takes one, and
//   they flow back at a steady rate up to the bucket's size.
// - rematches: when a player may next battle each friend.
// - event_log_days: how many event log entries, and how many bytes of them, a player gave on the
//   latest UTC day that he gave any.
// - gifts: each player's gift box, one row a gift in the order sent, apart from the record.
// - gift_boxes: the players who have a gift box, as the record tells them, empty or not. A box
//   that the record held before is moved here whole, as old_box, and split into gifts at its
//   player's first use.
inline constexpr char kLimitTables[] = R"(
CREATE TABLE try_limits (
  kind TEXT NOT NULL, id TEXT NOT NULL, failures INTEGER NOT NULL, first_failure BIGINT NOT NULL,
  locked_until BIGINT NOT NULL, PRIMARY KEY (kind, id));
CREATE TABLE rate_buckets (
  kind TEXT NOT NULL, id TEXT NOT NULL, tokens BIGINT NOT NULL, filled_at BIGINT NOT NULL,
  PRIMARY KEY (kind, id));
CREATE TABLE rematches (
  player TEXT NOT NULL, opponent TEXT NOT NULL, open_at BIGINT NOT NULL,
  PRIMARY KEY (player, opponent));
CREATE TABLE event_log_days (
  player TEXT PRIMARY KEY, day BIGINT NOT NULL, entries INTEGER NOT NULL, bytes BIGINT NOT NULL);
CREATE TABLE gifts (
  player TEXT NOT NULL, number BIGINT NOT NULL, id BIGINT NOT NULL, gift TEXT NOT NULL,
  PRIMARY KEY (player, number));
CREATE TABLE gift_boxes (player TEXT PRIMARY KEY, old_box TEXT);
INSERT INTO gift_boxes (player, old_box)
  SELECT player, value FROM user_data WHERE key = 'gift' AND value != '';
DELETE FROM user_data WHERE key = 'gift';
)";

inline constexpr std::int64_t kTicksPerMillisecond = TimeSpan::kTicksPerSecond / 1000;

// The time as those tables keep it.
inline std::int64_t LimitTime(DateTime time) {
  return (time - DateTime::FromUnixSeconds(0)).Ticks() / kTicksPerMillisecond;
}

inline DateTime FromLimitTime(std::int64_t milliseconds) {
  return DateTime::FromUnixSeconds(0) + TimeSpan::FromTicks(milliseconds * kTicksPerMillisecond);
}

}  // namespace server
