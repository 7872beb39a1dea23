// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/time/date_time.h"
#include "server/store/rate_bucket.h"

namespace server {

class Database;
class KeptWrites;

// The tokens of the players' call buckets that this server process has taken from the database
// ahead of their calls. A call that finds one spends it without writing, so that counting the
// calls costs a read-only call no write of its own, which would wait for the disk. A process takes
// at most a small share of a burst at a time, so that all the processes on one database together
// let a player make barely more calls than the bucket holds. Any thread may use it.
class CallLeases {
 public:
  // False when the player's bucket is empty. A batch taken from the database stays taken even
  // when the call is refused later on.
  bool Take(Database& database, KeptWrites& kept, Rate rate, std::string_view playerId,
            DateTime now);
  // Spends a token that this process holds already, and writes nothing.
  bool SpendLeased(const std::string& playerId, DateTime now);
  // Takes a batch from the database within the caller's transaction, spends one and holds the
  // rest; false when the bucket is empty.
  bool TakeBatch(Database& database, Rate rate, const std::string& playerId, DateTime now);

 private:
  struct Lease {
    int tokens = 0;
    DateTime takenAt;
  };

  void Lend(const std::string& playerId, int tokens, DateTime now);
  void ForgetIdle(DateTime now);

  std::mutex mutex_;
  std::map<std::string, Lease, std::less<>> leases_;
  int takesSinceSweep_ = 0;
};

}  // namespace server
