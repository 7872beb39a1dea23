// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "server/store/connection.h"

struct sqlite3;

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

// An open SQLite file with the statements prepared on it, each once.
class SqliteHandle {
 public:
  // With checkpoints, its commits ask for one there and make none themselves.
  SqliteHandle(const std::filesystem::path& file, bool syncsItself, int cachedKibibytes,
               SqliteCheckpoints* checkpoints);
  ~SqliteHandle();

  SQLite::Database& Sqlite() { return *database_; }
  sqlite3* Raw();
  // Reset, with the values bound.
  SQLite::Statement& Bound(const char* sql, SqlValues values);

 private:
  std::unique_ptr<SQLite::Database> database_;
  std::map<const char*, std::unique_ptr<SQLite::Statement>> statements_;
};

// The one handle of a store on which its writers take turns.
std::unique_ptr<SqliteHandle> WritersHandle(const std::filesystem::path& file,
                                            SqliteCheckpoints& checkpoints);

// What the connections of one store share: the turns of their writers, the one handle on which
// every writing transaction runs, the syncs of what those commit, and the checkpoints.
struct SqliteShares {
  SqliteWrites& writes;
  SqliteHandle& writer;
  SqliteCheckpoints& checkpoints;
};

// A connection to the SQLite file. Writers take turns: a writing transaction takes the file's one
// write lock as it begins, and readers go on beside it in the write-ahead log. The connections of
// a store take their turns through what they share, and write on the store's one writing handle,
// whose pages stay cached from one transaction to the next: SQLite drops a handle's cached pages
// whenever another handle has written the file since it last read, so that a writer on a handle
// of its own began with none and read every page that it touched from the system again, while it
// held the lock. Readers read on handles of their own. A lone connection waits a while for the
// lock, writes on its own handle and syncs its own commits.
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

 private:
  // Runs the work, and turns SQLite's word that another connection holds the lock into a Conflict.
  template <class Work>
  auto Guarded(Work work);

  void EndTurn();

  Durability durability_;
  std::optional<SqliteShares> shares_;
  SqliteHandle own_;
  SqliteHandle* active_ = &own_;  // the writer's, within a turn
  bool inTurn_ = false;
  std::int64_t changesAtBegin_ = 0;
};

}  // namespace server
