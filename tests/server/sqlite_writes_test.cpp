// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "server/store/database.h"
#include "server/store/sqlite_checkpoints.h"
#include "support/folders.h"

namespace {

using server::Access;
using server::Database;

class SqliteWrites : public testing::Test {
 protected:
  std::uintmax_t LogBytes() const {
    const auto log = std::filesystem::path(file_.string() + "-wal");
    return std::filesystem::exists(log) ? std::filesystem::file_size(log) : 0;
  }

  TemporaryFolder folder_;
  const std::filesystem::path file_ = folder_.Path() / "server.db";
  server::Store store_{file_, server::Durability::kProcessEnd};
};

// Readers that never pause leave the log few moments in which to start again from its beginning;
// checkpoints that waited for none of them let it grow with every write, to some 250 MB here. On
// a busy machine a checkpoint may come late or find a reader still in the old log, so the bound
// leaves room for a few of those.
TEST_F(SqliteWrites, TheLogStaysSmallWhileCallsReadAndWriteWithoutAPause) {
  constexpr int kWrites = 12000;
  constexpr std::size_t kValueBytes = 4000;
  constexpr std::uintmax_t kLargestLog =
      8 * server::SqliteCheckpoints::kPagesBeforeCheckpoint * 4096;
  std::atomic<bool> writing = true;
  std::vector<std::jthread> readers;
  for (int i = 0; i < 3; ++i) {
    readers.emplace_back([&] {
      while (writing) {
        Database database(store_);
        database.Transact([&] { database.Find("SELECT count(*) FROM user_data"); }, Access::kRead);
      }
    });
  }
  const std::string value(kValueBytes, 'x');
  std::uintmax_t largest = 0;
  for (int i = 0; i < kWrites; ++i) {
    Database database(store_);
    database.Transact([&] {
      database.Run("INSERT INTO user_data VALUES ('p', ?, ?)", {std::to_string(i), value});
    });
    largest = std::max(largest, LogBytes());
  }
  writing = false;
  EXPECT_LT(largest, kLargestLog);
  EXPECT_EQ(Database(store_).Find("SELECT count(*) FROM user_data"), std::to_string(kWrites));
}

}  // namespace
