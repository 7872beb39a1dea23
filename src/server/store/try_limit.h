#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/time/date_time.h"

namespace server {

// Counts the wrong passwords given for each of the secrets that a player holds, such as a transfer
// id's, or the wrong codes that a player gives, and turns every try away for a while after a few,
// so that none can be guessed. It is kept in memory, because a refused call takes back all that it
// wrote to the database. Calls that run at once may count at once.
class TryLimit {
 public:
  static constexpr int kFailuresAllowed = 5;
  static constexpr int kLockMinutes = 15;

  bool IsLocked(const std::string& id, DateTime now) const;
  // True when this failure locks the id. Failures count for as long as a lock would last.
  bool CountFailure(const std::string& id, DateTime now);
  void Forget(const std::string& id);

 private:
  struct Tries {
    int failures = 0;
    DateTime firstFailure;
    DateTime lockedUntil;
  };

  mutable std::mutex mutex_;
  std::map<std::string, Tries, std::less<>> tries_;
};

}  // namespace server
