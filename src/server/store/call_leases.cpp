// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/call_leases.h"

#include <algorithm>

#include "server/store/kept_writes.h"

namespace server {
namespace {

// A process takes a 32nd of a burst at a time, and no more than this: each take waits for the
// disk, and a few processes together let a player go a few percent beyond the burst at most.
constexpr int kBurstShare = 32;
constexpr int kMostLeased = 64;
// Tokens that a player leaves unspent for this long go back to nobody: by then as many have flowed
// back into the bucket.
constexpr int kLeaseSeconds = 60;
constexpr int kTakesBetweenSweeps = 1024;

}  // namespace

bool CallLeases::Take(Database& database, KeptWrites& kept, Rate rate, std::string_view playerId,
                      DateTime now) {
  const std::string id(playerId);
  if (SpendLeased(id, now)) return true;
  const int batch = std::clamp(rate.burst / kBurstShare, 1, kMostLeased);
  const auto take = [&database, rate, id, now, batch] {
    return RateBucket(database, "calls", rate).TakeUpTo(id, now, batch);
  };
  const int taken = take();
  if (taken == 0) return false;
  kept.Keep(take);
  Lend(id, taken - 1, now);
  return true;
}

bool CallLeases::TakeBatch(Database& database, Rate rate, const std::string& playerId,
                           DateTime now) {
  const int batch = std::clamp(rate.burst / kBurstShare, 1, kMostLeased);
  const int taken = RateBucket(database, "calls", rate).TakeUpTo(playerId, now, batch);
  if (taken == 0) return false;
  Lend(playerId, taken - 1, now);
  return true;
}

bool CallLeases::SpendLeased(const std::string& playerId, DateTime now) {
  const std::lock_guard lock(mutex_);
  const auto lease = leases_.find(playerId);
  if (lease == leases_.end()) return false;
  const bool usable =
      lease->second.tokens > 0 && now < lease->second.takenAt.AddSeconds(kLeaseSeconds);
  if (usable) --lease->second.tokens;
  if (!usable || lease->second.tokens == 0) leases_.erase(lease);
  return usable;
}

void CallLeases::Lend(const std::string& playerId, int tokens, DateTime now) {
  const std::lock_guard lock(mutex_);
  if (++takesSinceSweep_ >= kTakesBetweenSweeps) ForgetIdle(now);
  if (tokens > 0) leases_[playerId] = {tokens, now};
}

void CallLeases::ForgetIdle(DateTime now) {
  takesSinceSweep_ = 0;
  std::erase_if(leases_, [now](const auto& lease) {
    return now >= lease.second.takenAt.AddSeconds(kLeaseSeconds);
  });
}

}  // namespace server
