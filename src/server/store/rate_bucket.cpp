// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/rate_bucket.h"

#include <algorithm>

#include "server/store/database.h"
#include "server/store/limit_tables.h"

namespace server {
namespace {

// Tokens are counted in thousandths, so that they flow back smoothly.
constexpr std::int64_t kToken = 1000;
constexpr std::int64_t kMillisecondsPerMinute = 60'000;

}  // namespace

// An id without a row has a full bucket. Otherwise the balance is worked out from the time since
// the row was written: with a burst of 5 and 30 a minute, 500 thousandths left 3 seconds ago are
// now 500 + 1500 = 2000, so a call for 5 gets 2.
int RateBucket::TakeUpTo(std::string_view id, DateTime now, int count) const {
  if (rate_.burst <= 0) return count;
  const std::int64_t full = rate_.burst * kToken;
  const std::int64_t time = LimitTime(now);
  const auto rows = database_.Rows(
      "SELECT tokens, filled_at FROM rate_buckets WHERE kind = ? AND id = ?", {kind_, id});
  std::int64_t tokens = full;
  if (!rows.empty()) {
    // A row stamped later than `now` counts as no wait, so it never drains the bucket.
    const std::int64_t waited = std::max<std::int64_t>(0, time - std::stoll(rows[0][1]));
    tokens = std::min<std::int64_t>(
        full, std::stoll(rows[0][0]) + waited * rate_.perMinute * kToken / kMillisecondsPerMinute);
  }
  const int taken = static_cast<int>(std::min<std::int64_t>(count, tokens / kToken));
  // The row keeps its old time here. Writing it at each refusal would round short waits down to
  // nothing, and a caller that retries quickly might never see a token.
  if (taken == 0) return 0;
  database_.Run(
      "INSERT INTO rate_buckets VALUES (?1, ?2, ?3, ?4) ON CONFLICT (kind, id) DO UPDATE "
      "SET tokens = ?3, filled_at = ?4",
      {kind_, id, tokens - taken * kToken, time});
  return taken;
}

}  // namespace server
