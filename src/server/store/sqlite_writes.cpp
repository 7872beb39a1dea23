// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/sqlite_writes.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include "server/log.h"

namespace server {
namespace {

// The connection's write-ahead log, as SQLite keeps it open.
void SyncLog(sqlite3* connection) {
  sqlite3_file* log = nullptr;
  const int found = sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
  if (found != SQLITE_OK || log == nullptr || log->pMethods == nullptr) {
    throw std::runtime_error("the database's log is not open");
  }
  const int synced = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
  if (synced != SQLITE_OK) {
    throw std::runtime_error(
        fmt::format("cannot sync the database's log: {}", sqlite3_errstr(synced)));
  }
}

}  // namespace

// The turn's holder calls this, so the numbers follow the order of the commits in the log; they
// start at 1, and a lastSynced_ of 0 means none.
std::uint64_t SqliteWrites::Committed() {
  return ++lastCommitted_;
}

void SqliteWrites::Sync(sqlite3* connection, std::uint64_t commit) {
  std::unique_lock lock(syncMutex_);
  while (lastSynced_ < commit) {
    if (failed_) throw std::runtime_error(failure_);
    if (syncing_) {
      synced_.wait(lock);
      continue;
    }
    syncing_ = true;
    // Read before the sync begins, since it vouches only for commits already in the log. If it
    // reads 7 while commit 5 waits, the callers of 6 and 7 return without a sync, but commit 8,
    // written meanwhile, needs another.
    const std::uint64_t written = lastCommitted_;
    lock.unlock();
    try {
      SyncLog(connection);
    } catch (const std::exception& error) {
      lock.lock();
      syncing_ = false;
      Fail(error.what());
      // Waiters wake, find failed_ set at the top of the loop and throw too.
      synced_.notify_all();
      throw;
    }
    lock.lock();
    syncing_ = false;
    lastSynced_ = std::max(lastSynced_, written);
    synced_.notify_all();
  }
}

void SqliteWrites::CheckLog() const {
  if (!failed_) return;
  const std::lock_guard lock(syncMutex_);
  throw std::runtime_error(failure_);
}

void SqliteWrites::Fail(const std::string& why) {
  if (failed_) return;
  // The text is set before the flag, because CheckLog tests the flag without the mutex.
  failure_ = why + "; no write is taken until the database is opened again";
  failed_ = true;
  Log(LogLevel::kError, "{}", failure_);
}

}  // namespace server
