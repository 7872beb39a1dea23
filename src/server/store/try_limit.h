// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/time/date_time.h"

namespace server {

// Counts the wrong passwords given for each of the secrets that a player holds, such as a transfer
// id's, or the wrong codes that a player gives, and turns every try away for a while after a few,
// so that none can be guessed. It is kept in memory, because a refused call takes back all that it
// wrote to the database.
class TryLimit {
 public:
  static constexpr int kFailuresAllowed = 5;
  static constexpr int kLockMinutes = 15;

  bool IsLocked(const std::string& id, DateTime now) const;
  // True when this failure locks the id. Failures count for as long as a lock would last.
  bool CountFailure(const std::string& id, DateTime now);
  void Forget(const std::string& id) { tries_.erase(id); }

 private:
  struct Tries {
    int failures = 0;
    DateTime firstFailure;
    DateTime lockedUntil;
  };

  std::map<std::string, Tries, std::less<>> tries_;
};

}  // namespace server
