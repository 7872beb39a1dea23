// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/sqlite_checkpoints.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "server/log.h"
#include "server/store/sqlite_writes.h"

namespace server {
namespace {

// The writers wait while a checkpoint waits for the readers of the log, which take a millisecond or
// two: so it looks again every tenth of a millisecond, for a few milliseconds at most. SQLite's own
// wait sleeps 1, 2, 5, 10 ms and longer, and held every writer for 50 ms at each checkpoint.
constexpr auto kReaderPoll = std::chrono::microseconds(100);
constexpr int kReaderPolls = 50;

int WaitForReaders(void*, int polls) {
  if (polls >= kReaderPolls) return 0;
  std::this_thread::sleep_for(kReaderPoll);
  return 1;
}

}  // namespace

SqliteCheckpoints::SqliteCheckpoints(std::filesystem::path file, SqliteWrites& writes)
    : file_(std::move(file)),
      writes_(writes),
      thread_([this](std::stop_token stop) { Run(stop); }) {}

SqliteCheckpoints::~SqliteCheckpoints() {
  thread_.request_stop();
  thread_.join();
}

void SqliteCheckpoints::Watch(sqlite3* connection) {
  sqlite3_wal_hook(connection, &SqliteCheckpoints::AfterCommit, this);
}

int SqliteCheckpoints::AfterCommit(void* self, sqlite3*, const char*, int pages) {
  if (pages >= kPagesBeforeCheckpoint) static_cast<SqliteCheckpoints*>(self)->Ask();
  return SQLITE_OK;
}

void SqliteCheckpoints::Ask() {
  {
    const std::lock_guard lock(mutex_);
    due_ = true;
  }
  asked_.notify_one();
}

// The connection is opened at the first checkpoint, by which time the file is made. It syncs the
// log before it moves the pages, and the file after, as SQLite's own checkpoints do.
void SqliteCheckpoints::Run(std::stop_token stop) {
  std::unique_ptr<SQLite::Database> connection;
  while (true) {
    {
      std::unique_lock lock(mutex_);
      if (!asked_.wait(lock, stop, [this] { return due_; })) return;
    }
    try {
      if (!connection) {
        connection = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE);
        sqlite3_busy_handler(connection->getHandle(), WaitForReaders, nullptr);
        connection->exec("PRAGMA journal_mode = WAL");  // opens the log, which it then finds
      }
      Checkpoint(connection->getHandle());
    } catch (const std::exception& error) {
      Log(LogLevel::kWarning, "cannot move the database's log into its file: {}", error.what());
    }
    // The commits that asked while this one waited for the writers' turn are served by it.
    const std::lock_guard lock(mutex_);
    due_ = false;
  }
}

// No writer of this process runs beside a checkpoint, so that none starts the log again from its
// beginning while the checkpoint still moves its pages.
void SqliteCheckpoints::Checkpoint(sqlite3* connection) {
  writes_.TakeTurn();
  const auto started = std::chrono::steady_clock::now();
  int pages = 0;
  const int result =
      sqlite3_wal_checkpoint_v2(connection, "main", SQLITE_CHECKPOINT_RESTART, &pages, nullptr);
  const std::chrono::duration<double, std::milli> held = std::chrono::steady_clock::now() - started;
  writes_.EndTurn();
  Log(LogLevel::kDebug, "moved {} pages of the log into the file in {:.1f} ms", pages,
      held.count());
  // Readers that stayed longer than the wait leave the log to the next checkpoint.
  if (result != SQLITE_OK && result != SQLITE_BUSY) {
    Log(LogLevel::kWarning, "cannot move the database's log into its file: {}",
        sqlite3_errstr(result));
  }
}

}  // namespace server
