// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace server {

class SqliteWrites;

// Moves the pages of the write-ahead log back into the SQLite file on a thread of its own. SQLite
// would do it within the commit that fills the log past a thousand pages, which then waits for
// the disk twice more, and the call that made it with it. A checkpoint beside the writers that
// waits for no reader lets the log grow without end while calls read and write without a pause
// (9 MB a second), since the log starts again from its beginning only at a moment when no reader
// uses it, and every read then looks through more of it. So a checkpoint takes the writers' turn,
// moves the pages, waits a moment for the readers of the log and starts it again.
class SqliteCheckpoints {
 public:
  static constexpr int kPagesBeforeCheckpoint = 1000;

  SqliteCheckpoints(std::filesystem::path file, SqliteWrites& writes);
  ~SqliteCheckpoints();

  // The connection's commits ask for a checkpoint here from now on, and never make one.
  void Watch(sqlite3* connection);

 private:
  static int AfterCommit(void* self, sqlite3* connection, const char* database, int pages);
  void Ask();
  void Run(std::stop_token stop);
  void Checkpoint(sqlite3* connection);

  std::filesystem::path file_;
  SqliteWrites& writes_;
  std::mutex mutex_;
  std::condition_variable_any asked_;
  bool due_ = false;
  std::jthread thread_;
};

}  // namespace server
