// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/sqlite_writes.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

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

std::uint64_t SqliteWrites::Committed() {
  return ++lastCommitted_;
}

void SqliteWrites::Sync(sqlite3* connection, std::uint64_t commit) {
  std::unique_lock lock(syncMutex_);
  while (lastSynced_ < commit) {
    if (syncing_) {
      synced_.wait(lock);
      continue;
    }
    syncing_ = true;
    const std::uint64_t written = lastCommitted_;
    lock.unlock();
    try {
      SyncLog(connection);
    } catch (...) {
      lock.lock();
      syncing_ = false;
      synced_.notify_all();
      throw;
    }
    lock.lock();
    syncing_ = false;
    lastSynced_ = std::max(lastSynced_, written);
    synced_.notify_all();
  }
}

}  // namespace server
