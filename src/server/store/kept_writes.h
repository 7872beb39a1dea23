// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include "server/store/connection.h"

namespace server {

class Database;

// The writes of one call that stay even when the call is refused and all else that it wrote is
// taken back, such as a wrong password that is counted. Each runs in the call's transaction, and
// once more in a transaction of its own after that one was taken back, where it finds the
// database as it was before the call.
class KeptWrites {
 public:
  explicit KeptWrites(Database& database) : database_(database) {}

  // The write has just been made in the call's transaction; it is made again should that be
  // taken back.
  void Keep(std::function<void()> write) { writes_.push_back(std::move(write)); }

  // Commits the work with the kept writes; when the work throws, commits the kept writes alone
  // and throws on. A transaction that lost a race keeps nothing, since the call is made again.
  void Transact(const std::function<void()>& work, Access access = Access::kWrite);

 private:
  void KeepAfterFailure();

  Database& database_;
  std::vector<std::function<void()>> writes_;
};

}  // namespace server
