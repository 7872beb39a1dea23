// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "server/store/connection.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace server {

// What a committed transaction outlives.
enum class Durability {
  kProcessEnd,  // never waits for the disk, so it suits a server inside the game's frame
  kPowerLoss,
};

class SqliteWrites;
class SqliteCheckpoints;

// What the connections of one store share: the turns of their writers, the syncs of what those
// commit, and the checkpoints.
struct SqliteShares {
  SqliteWrites& writes;
  SqliteCheckpoints& checkpoints;
};

// A connection to the SQLite file. Writers take turns: a writing transaction takes the file's one
// write lock as it begins, and readers go on beside it in the write-ahead log. The connections of
// a store take their turns through what they share, and make no checkpoints; a lone connection
// waits a while for the lock, and syncs its own commits.
class SqliteConnection : public Connection {
 public:
  SqliteConnection(const std::filesystem::path& file, Durability durability,
                   std::optional<SqliteShares> shares = std::nullopt);
  ~SqliteConnection() override;

  void Begin(Access access) override;
  void Commit() override;
  void Rollback() override;
  int Run(const char* sql, SqlValues values) override;
  std::vector<SqlRow> Rows(const char* sql, SqlValues values) override;
  void Execute(const std::string& statements) override;

  SQLite::Database& Handle() { return *connection_; }

 private:
  SQLite::Statement& Bound(const char* sql, SqlValues values);
  // Runs the work, and turns SQLite's word that another connection holds the lock into a Conflict.
  template <class Work>
  auto Guarded(Work work);

  void EndTurn();

  std::unique_ptr<SQLite::Database> connection_;
  Durability durability_;
  std::optional<SqliteShares> shares_;
  bool inTurn_ = false;
  std::int64_t changesAtBegin_ = 0;
  std::map<const char*, std::unique_ptr<SQLite::Statement>> statements_;
};

}  // namespace server
