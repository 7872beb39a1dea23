// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "platform/time/date_time.h"

namespace server {

class Database;

// How often something may happen: a burst of that many at once, and then as many a minute as
// flow back. A burst of 0 sets no limit.
struct Rate {
  int burst = 0;
  int perMinute = 0;
};

// A bucket of tokens for each address or player, kept in the database so that every server process
// on it takes from the same bucket. Each time takes one token; tokens flow back at a steady rate
// up to the burst.
class RateBucket {
 public:
  // The kind names what is limited, such as "accounts".
  RateBucket(Database& database, std::string kind, Rate rate)
      : database_(database), kind_(std::move(kind)), rate_(rate) {}

  // False, and nothing taken, when the bucket is empty.
  bool Take(std::string_view id, DateTime now) const { return TakeUpTo(id, now, 1) > 0; }
  // As many as the bucket holds, up to the count; 0 when it is empty.
  int TakeUpTo(std::string_view id, DateTime now, int count) const;

 private:
  Database& database_;
  std::string kind_;
  Rate rate_;
};

}  // namespace server
