// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <memory>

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

// A connection to the SQLite file. Writers take turns: a writing transaction takes the file's one
// write lock as it begins, waiting a while for it, and readers go on beside it in the write-ahead
// log.
class SqliteConnection : public Connection {
 public:
  SqliteConnection(const std::filesystem::path& file, Durability durability);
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

  std::unique_ptr<SQLite::Database> connection_;
  std::map<const char*, std::unique_ptr<SQLite::Statement>> statements_;
};

}  // namespace server
