// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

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
  // file. Throws when the disk fails, and from then on.
  void Sync(sqlite3* connection, std::uint64_t commit);

  // Throws once a sync of the log has failed. A disk that loses a write says so at one sync and
  // not at the next, which then succeeds without the lost pages; and the log is read back only
  // as far as its first damaged page, so every commit after them would be lost with them. So no
  // transaction is begun or taken as written until the file is opened again, and read back from
  // what the disk holds.
  void CheckLog() const;

 private:
  void Fail(const std::string& why);

  std::mutex turn_;
  mutable std::mutex syncMutex_;
  std::condition_variable synced_;
  std::atomic<std::uint64_t> lastCommitted_ = 0;
  std::uint64_t lastSynced_ = 0;
  bool syncing_ = false;
  std::atomic<bool> failed_ = false;
  std::string failure_;
};

}  // namespace server
