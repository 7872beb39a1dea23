// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "platform/time/date_time.h"

namespace server {

class Database;

// How much of the event log each player may fill in one day.
struct EventLogQuota {
  int entries = 0;  // either at 0 sets no limit of its own
  std::int64_t bytes = 0;
};

// The event log entries that one player gave today, by the UTC day, against the quota.
class EventLogDays {
 public:
  EventLogDays(Database& database, std::string playerId)
      : database_(database), playerId_(std::move(playerId)) {}

  // False, and nothing counted, when an entry of that size would go beyond today's quota.
  bool Take(DateTime now, std::int64_t bytes, const EventLogQuota& quota) const;

 private:
  Database& database_;
  std::string playerId_;
};

}  // namespace server
