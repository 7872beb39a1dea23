// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "server/store/connection.h"
#include "server/store/database_file.h"
#include "server/store/sqlite_connection.h"

namespace server {

// One kind of database: how to open a connection to it. Its constructor makes the database ready
// for this program, and its destructor may close it properly.
class Engine {
 public:
  virtual ~Engine() = default;
  virtual std::unique_ptr<Connection> Connect() = 0;
  // Checks the database and keeps a copy of it, for a clean end, where the engine keeps one.
  // Throws when either fails.
  virtual void KeepCopy() {}
  // Until the copy begun at the start is done.
  virtual void WaitForCopy() {}
};

// The server's database and the connections to it, which threads take in turn: each call works on
// one connection of its own, and a connection that a call gives back serves the next with the
// statements that it has already prepared.
class Store {
 public:
  // More calls than this at once wait for a connection, so that a burst cannot take all that the
  // database allows.
  static constexpr int kMostConnections = 32;

  explicit Store(std::unique_ptr<Engine> engine);
  // A SQLite file. Creates a missing one, and keeps a copy of a sound one beside it. Throws for
  // one that cannot be used; what a damaged one meets is chosen.
  Store(const std::filesystem::path& file, Durability durability,
        DamagedDatabase damaged = DamagedDatabase::kRefuse);
  ~Store();

  // Waits while every connection is in use.
  std::unique_ptr<Connection> Take();
  void Give(std::unique_ptr<Connection> connection);

  void KeepCopy() { engine_->KeepCopy(); }
  void WaitForCopy() { engine_->WaitForCopy(); }

 private:
  std::unique_ptr<Engine> engine_;
  std::mutex mutex_;
  std::condition_variable given_;
  std::vector<std::unique_ptr<Connection>> idle_;
  int open_ = 0;
};

}  // namespace server
