// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

struct sqlite3;

namespace server {

// The writers of one SQLite file and the syncing of what they commit. The file has one write lock,
// so the connections of this process take turns for it here, where a writer that waits is woken
// the moment the one before it is done; SQLite's own wait for the lock sleeps and tries again,
// and leaves the lock idle in between.
//
// A commit goes to the write-ahead log without waiting for the disk, and lets the next writer go;
// its call waits for the disk after that, before it answers. Whoever syncs the log first syncs
// every commit written before it, so the calls that commit while the disk is busy share the next
// sync. A call answers only once its commit is on the disk, as when SQLite syncs each commit, but
// the writers no longer hold the lock through the disk's wait.
class SqliteWrites {
 public:
  // The write lock of this process, from a writer's BEGIN to its COMMIT or ROLLBACK.
  void TakeTurn() { turn_.lock(); }
  void EndTurn() { turn_.unlock(); }

  // Within the turn, once COMMIT is done: a number that Sync waits for.
  std::uint64_t Committed();
  // Until the log holds the commit of that number on the disk, through the connection's own log
  // file. Throws when the disk fails.
  void Sync(sqlite3* connection, std::uint64_t commit);

 private:
  std::mutex turn_;
  std::mutex syncMutex_;
  std::condition_variable synced_;
  std::atomic<std::uint64_t> lastCommitted_ = 0;
  std::uint64_t lastSynced_ = 0;
  bool syncing_ = false;
};

}  // namespace server
