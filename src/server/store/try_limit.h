// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "platform/time/date_time.h"

namespace server {

class Database;
class KeptWrites;

// Counts the wrong passwords given for each of the secrets that a player holds, such as a transfer
// id's, or the wrong codes that a player gives, and turns every try away for a while after a few,
// so that none can be guessed. The counts live in the database, so that every server process on it
// sees a lock at once, and a failure stays counted although the call that met it is refused.
class TryLimit {
 public:
  static constexpr int kFailuresAllowed = 5;
  static constexpr int kLockMinutes = 15;

  // The kind names what is counted, such as "transfer".
  TryLimit(Database& database, KeptWrites& kept, std::string kind)
      : database_(database), kept_(kept), kind_(std::move(kind)) {}

  bool IsLocked(const std::string& id, DateTime now) const;
  // True when this failure locks the id. Failures count for as long as a lock would last.
  bool CountFailure(const std::string& id, DateTime now) const;
  void Forget(const std::string& id) const;

 private:
  Database& database_;
  KeptWrites& kept_;
  std::string kind_;
};

}  // namespace server
