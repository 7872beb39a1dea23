// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/database_copy.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

#include "platform/storage/files.h"
#include "platform/storage/kept_file.h"
#include "server/log.h"
#include "server/store/database.h"
#include "support/disk_fault.h"
#include "support/folders.h"

namespace {

namespace fs = std::filesystem;
using server::Database;
using server::LogLevel;
using server::Store;
using testing::HasSubstr;

// Checks the copy that a store keeps beside its database file: made in the background after
// opening and again at the end, through a draft that must not stay behind. The fixture gathers the
// log in lines_, and the tests call WaitForCopy before they look at the background copy or its
// messages. WriteRows closes its store before it returns, which leaves a finished copy for the
// next step.
class DatabaseCopyTest : public testing::Test {
 protected:
  DatabaseCopyTest() {
    server::SetLogLevel(LogLevel::kInfo);
    server::SetLogSink(
        [this](LogLevel, std::string_view line) { lines_ += std::string(line) + "\n"; });
  }

  ~DatabaseCopyTest() override {
    // The sink holds a pointer to this fixture and the log is global, so it must be taken off
    // before lines_ is destroyed.
    server::SetLogSink({});
    server::SetLogLevel(LogLevel::kWarning);
  }

  Store Open() { return Store(file_, server::Durability::kProcessEnd); }

  void WriteRows(int count, std::size_t bytes) {
    Store store = Open();
    Database database(store);
    for (int i = 0; i < count; ++i) {
      database.Run("INSERT INTO user_data VALUES (?, 'note', ?)",
                   {std::to_string(i), std::string(bytes, 'x')});
    }
  }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.Path())) {
      names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order, and the tests compare the names as a sequence.
    std::ranges::sort(names);
    return names;
  }

  // Must stay first, since the two paths below are built from it.
  TemporaryFolder folder_;
  const fs::path file_ = folder_.Path() / "server.db";
  const fs::path copy_ = KeptFile::CopyOf(file_);
  std::string lines_;  // the sink is called under the log's own lock
};

// The start goes on, calls write, and the copy from before stays whole.
TEST_F(DatabaseCopyTest, ACopyThatFindsNoRoomLeavesNoDraftAndKeepsTheCopyBefore) {
  WriteRows(50, 1000);
  const std::optional<std::string> before = ReadFile(copy_);
  ASSERT_TRUE(before);
  {
    // The final dot matters: the drafts' names contain this text, while the finished copy,
    // server.db.last-good, does not. Declared before the store, the fault also outlasts it, so the
    // copy at the store's end fails too.
    const DiskFault full(".last-good.", DiskFault::kFull);
    Store store = Open();
    // The write goes to the database file itself, which the full disk does not touch.
    Database(store).Run("INSERT INTO user_data VALUES ('new', 'note', 'written')");
    store.WaitForCopy();
    EXPECT_THAT(lines_, HasSubstr("cannot keep a copy of the database: database or disk is full"));
    EXPECT_EQ(ReadFile(copy_), before);
  }
  EXPECT_THAT(lines_, HasSubstr("cannot keep a copy of the database at the end"));
  EXPECT_EQ(ReadFile(copy_), before);
  EXPECT_THAT(Files(), testing::ElementsAre("server.db", "server.db.last-good"));
}

TEST_F(DatabaseCopyTest, DraftsOfProcessesThatEndedAreSweptAtTheStart) {
  constexpr int kEnded = 999999999;  // beyond any process number
  // The flag tells whether the file must survive the start. Drafts of this database from an ended
  // process go; those of a running process, a damaged copy and another database's draft stay.
  const std::pair<std::string, bool> kFiles[] = {
      {fmt::format("server.db.last-good.{}.new", kEnded), false},
      {fmt::format("server.db.last-good.{}.new-journal", kEnded), false},
      // A copy takes the file's write-ahead mode with its pages, until it is put back in one file.
      {fmt::format("server.db.last-good.{}.new-wal", kEnded), false},
      {fmt::format("server.db.last-good.{}.new-shm", kEnded), false},
      {fmt::format("server.db.{}.new", kEnded), false},
      {"server.db.last-good.1.new", true},  // of a process that runs
      {"server.db.last-good.damaged", true},
      {fmt::format("other.db.{}.new", kEnded), true},
  };
  for (const auto& [name, kept] : kFiles) ReplaceFile(folder_.Path() / name, "draft");
  Open().WaitForCopy();
  for (const auto& [name, kept] : kFiles) {
    EXPECT_EQ(fs::exists(folder_.Path() / name), kept) << name;
  }
  EXPECT_THAT(lines_,
              HasSubstr(fmt::format("removed {}", (folder_.Path() / "server.db.").string())));
}

// The copy reads in steps while writes go on beside it, and holds one state of the file.
TEST_F(DatabaseCopyTest, WritesGoOnWhileTheCopyIsMadeInTheBackground) {
  constexpr int kWrites = 300;
  // About 20 MB, so that the copy has many pages to read while the writes below go on.
  WriteRows(40, 500'000);
  Store store = Open();
  Database database(store);
  for (int i = 0; i < kWrites; ++i) {
    database.Run("INSERT INTO counters VALUES (?, 1)", {std::to_string(i)});
  }
  store.WaitForCopy();
  EXPECT_THAT(lines_, HasSubstr("kept a copy of the database"));
  SQLite::Database copy(copy_.string(), SQLite::OPEN_READONLY);
  EXPECT_EQ(copy.execAndGet("PRAGMA integrity_check").getString(), "ok");
  EXPECT_EQ(copy.execAndGet("SELECT count(*) FROM user_data").getInt(), 40);
  // This mode means that the copy is whole in its one file and needs no write-ahead log beside it.
  EXPECT_EQ(copy.execAndGet("PRAGMA journal_mode").getString(), "delete");
  // The copy may have caught the file before, between or after the writes, so any number up to 300
  // is right.
  EXPECT_LE(copy.execAndGet("SELECT count(*) FROM counters").getInt(), kWrites);
}

}  // namespace
