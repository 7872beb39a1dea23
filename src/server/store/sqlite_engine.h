// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>

#include "server/store/database_file.h"
#include "server/store/store.h"

namespace server {

class DatabaseCopy;
class SqliteCheckpoints;
class SqliteHandle;
class SqliteWrites;

// The embedded engine: one SQLite file in write-ahead mode, for the server inside the game and for
// a server on one machine. A sound file is copied beside itself in the background after the start,
// and at once at a clean end.
class SqliteEngine : public Engine {
 public:
  // Creates a missing file. Throws for one that cannot be used; what a damaged one meets is chosen.
  SqliteEngine(const std::filesystem::path& file, Durability durability, DamagedDatabase damaged);
  ~SqliteEngine() override;

  std::unique_ptr<Connection> Connect() override;
  void KeepCopy() override;
  void WaitForCopy() override;

 private:
  std::filesystem::path file_;
  Durability durability_;
  std::unique_ptr<SqliteWrites> writes_;
  std::unique_ptr<SqliteCheckpoints> checkpoints_;
  std::unique_ptr<DatabaseCopy> copy_;
  std::unique_ptr<SqliteHandle> writer_;  // closes before the checkpoints end
  bool endCopyTried_ = false;
};

}  // namespace server
