// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/backend/codec.h"
#include "platform/json/json.h"
#include "platform/storage/install_folder.h"
#include "server/server.h"
#include "server/store/database.h"
#include "server/store/sqlite_checkpoints.h"
#include "support/failing_syncs.h"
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

// A disk that has lost a write says so at one sync of the log, and may not at the next, which then
// holds nothing of the lost pages; the log is read back only as far as its first damaged page, so
// that every commit after them goes too. Were the next sync taken at its word, the calls that
// waited for it would be answered as written, and lost at the next power cut.
TEST(SqliteSyncs, AfterASyncOfTheLogFailsNoCallIsAnsweredAsWrittenUntilTheNextStart) {
  using namespace backend;
  TemporaryFolder folder;
  FailingSyncs syncs("server.db-wal");
  const server::ServerOptions options{.dataFolder = folder.Path(),
                                      .contentFolder = ContentFolder()};
  const wire::Request health{.target = std::string(wire::kHealthPath)};
  auto write = [](server::Server& server, const std::string& ticket, const char* count) {
    return server.Handle(Encode(calls::WriteUserData{{{"count", count}}}, ticket)).status;
  };
  std::string ticket;
  {
    server::Server server(options);
    ticket = json::Read<Session>(server.Handle(Encode(calls::SignIn{"device"}, "")).body).ticket;
    ASSERT_EQ(write(server, ticket, "1"), wire::kOk);
    syncs.Fail(true);
    EXPECT_EQ(write(server, ticket, "2"), wire::kServerError);
    syncs.Fail(false);
    EXPECT_EQ(write(server, ticket, "3"), wire::kServerError);
    EXPECT_EQ(server.Handle(Encode(calls::ReadUserData{{"count"}}, ticket)).status,
              wire::kServerError);
    EXPECT_EQ(server.Handle(health).status, wire::kUnavailable);
  }
  server::Server server(options);
  EXPECT_EQ(server.Handle(health).status, wire::kOk);
  EXPECT_EQ(write(server, ticket, "4"), wire::kOk);
}

}  // namespace
