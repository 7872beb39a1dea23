// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/event_log_days.h"

#include "server/store/database.h"

namespace server {

// Counts an entry against the one row kept for the player, and writes the new totals only when
// they stay within the quota.
bool EventLogDays::Take(DateTime now, std::int64_t bytes, const EventLogQuota& quota) const {
  const std::int64_t today = (now - DateTime::FromUnixSeconds(0)).Ticks() / TimeSpan::kTicksPerDay;
  const auto rows = database_.Rows(
      "SELECT day, entries, bytes FROM event_log_days WHERE player = ?", {playerId_});
  // A row of another day counts as nothing, so a new day starts from 0 without a reset.
  const bool counted = !rows.empty() && std::stoll(rows[0][0]) == today;
  const std::int64_t entries = (counted ? std::stoll(rows[0][1]) : 0) + 1;
  const std::int64_t total = (counted ? std::stoll(rows[0][2]) : 0) + bytes;
  // Reaching the quota is allowed: of 3 entries, the third passes and the fourth does not.
  const bool beyond =
      (quota.entries > 0 && entries > quota.entries) || (quota.bytes > 0 && total > quota.bytes);
  if (beyond) return false;
  database_.Run(
      "INSERT INTO event_log_days VALUES (?1, ?2, ?3, ?4) ON CONFLICT (player) DO UPDATE "
      "SET day = ?2, entries = ?3, bytes = ?4",
      {playerId_, today, entries, total});
  return true;
}

}  // namespace server
