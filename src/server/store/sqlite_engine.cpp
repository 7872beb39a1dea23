// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/sqlite_engine.h"

#include <fmt/format.h>

#include "server/log.h"
#include "server/store/database_copy.h"
#include "server/store/sqlite_checkpoints.h"
#include "server/store/sqlite_writes.h"

namespace server {

SqliteEngine::SqliteEngine(const std::filesystem::path& file, Durability durability,
                           DamagedDatabase damaged)
    : file_(file), durability_(durability) {
  try {
    std::filesystem::create_directories(file.parent_path());
    MakeReady(file, damaged);
    // The order matters from here: the checkpoints keep a reference to the writes and take turns
    // through them, and the writing handle reports its commits to the checkpoints.
    writes_ = std::make_unique<SqliteWrites>();
    checkpoints_ = std::make_unique<SqliteCheckpoints>(file, *writes_);
    writer_ = WritersHandle(file, *checkpoints_);
    copy_ = std::make_unique<DatabaseCopy>(file);
    copy_->StartInBackground();
  } catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("cannot open the database {}: {}", file.string(), error.what()));
  }
}

// A copy from the end of a run loses nothing, should the file be damaged before the next.
SqliteEngine::~SqliteEngine() {
  // A copy that was already tried, even one that failed, is not tried again here.
  if (endCopyTried_) return;
  try {
    // An exception that left the destructor would end the process, so a failed copy is only
    // logged.
    KeepCopy();
  } catch (const std::exception& error) {
    Log(LogLevel::kWarning, "cannot keep a copy of the database at the end: {}", error.what());
  }
}

// The connection holds references to what this engine owns, so it must not outlive the engine.
std::unique_ptr<Connection> SqliteEngine::Connect() {
  return std::make_unique<SqliteConnection>(file_, durability_,
                                            SqliteShares{*writes_, *writer_, *checkpoints_});
}

void SqliteEngine::KeepCopy() {
  // Set before the copy is made, so that it holds even when MakeNow throws to the caller.
  endCopyTried_ = true;
  copy_->MakeNow();
}

void SqliteEngine::WaitForCopy() {
  copy_->WaitForBackground();
}

}  // namespace server
