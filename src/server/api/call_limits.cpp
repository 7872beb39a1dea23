// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/api/call_limits.h"

#include "server/api/call_error.h"
#include "server/store/rate_bucket.h"

namespace server {

void CountNewAccount(Environment& environment) {
  if (environment.address.empty()) return;
  const int perMinute = environment.limits.newAccountsPerMinute;
  // Counted by address, because a device that is only now getting an account has no player id to
  // count by. Both figures of the bucket are the same per-minute limit.
  const RateBucket bucket(environment.database, "accounts", {perMinute, perMinute});
  if (bucket.Take(environment.address, environment.now)) return;
  throw CallError(backend::kUnavailable, "too many new accounts from this address; try later");
}

void CountCall(Environment& environment, std::string_view playerId) {
  if (environment.address.empty()) return;
  // Counted by player id, so players who share an address do not use up each other's calls.
  const bool taken = environment.callLeases.Take(
      environment.database, environment.kept, environment.limits.calls, playerId, environment.now);
  if (!taken) throw CallError(backend::kUnavailable, "too many calls; try again in a moment");
}

}  // namespace server
