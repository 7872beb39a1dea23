// SPDX-License-Identifier: GPL-3.0-or-later
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/files.h"
#include "platform/storage/kept_file.h"
#include "platform/storage/losses.h"
#include "server/store/database.h"
#include "server/store/database_copy.h"
#include "support/damages.h"
#include "support/folders.h"

namespace {

namespace fs = std::filesystem;
using server::DamagedDatabase;
using server::Database;
using server::Durability;
using server::Store;

class DatabaseFile : public testing::Test {
 protected:
  DatabaseFile() { TakeLosses(); }

  Store Open() { return Store(file_, Durability::kProcessEnd, DamagedDatabase::kRestore); }

  // Enough rows that half the file holds part of them.
  void WritePlayers() {
    Store store = Open();
    Database database(store);
    for (int i = 0; i < 200; ++i) {
      database.Run("INSERT INTO user_data VALUES (?, 'nickname', 'コンタロウ')",
                   {std::to_string(i)});
    }
  }

  static int Players(Store& store) {
    return std::stoi(Database(store).Find("SELECT count(*) FROM user_data").value());
  }

  TemporaryFolder folder_;
  const fs::path file_ = folder_.Path() / "server.db";
};

TEST_F(DatabaseFile, ADamagedFileGoesBackToItsCopyAndThePlayerHearsWhatWasLost) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    fs::remove_all(folder_.Path());
    WritePlayers();
    damage.apply(file_);
    Store store = Open();
    EXPECT_EQ(Players(store), 200);
    EXPECT_EQ(TakeLosses(), std::vector{Loss::kDatabaseSinceCopy});
  }
}

// Sound files whose tables or values were changed from outside, so that calls that read them
// would fail.
const std::pair<const char*, const char*> kChangedTables[] = {
    {"a table dropped", "DROP TABLE user_data"},
    {"a table renamed", "ALTER TABLE currencies RENAME TO money"},
    {"a column dropped", "ALTER TABLE players DROP COLUMN os"},
    {"a column added", "ALTER TABLE statistics ADD COLUMN note TEXT"},
    {"an index dropped", "DROP INDEX user_data_by_key"},
    {"a balance of text", "INSERT INTO currencies VALUES ('1', 'CO', 'many')"},
    {"a value of bytes", "UPDATE user_data SET value = x'00ff' WHERE player = '1'"},
};

TEST_F(DatabaseFile, AFileWhoseTablesWereChangedGoesBackToItsCopy) {
  for (const auto& [name, change] : kChangedTables) {
    SCOPED_TRACE(name);
    fs::remove_all(folder_.Path());
    WritePlayers();
    SQLite::Database(file_.string(), SQLite::OPEN_READWRITE).exec(change);
    Store store = Open();
    EXPECT_EQ(Players(store), 200);
    EXPECT_EQ(TakeLosses(), std::vector{Loss::kDatabaseSinceCopy});
  }
}

TEST_F(DatabaseFile, AFolderInTheCopysPlaceIsSetAsideAndACopyKept) {
  WritePlayers();
  const fs::path copy = KeptFile::CopyOf(file_);
  fs::remove(copy);
  fs::create_directories(copy / "something");
  Store store = Open();
  EXPECT_EQ(Players(store), 200);
  EXPECT_TRUE(TakeLosses().empty());
  store.WaitForCopy();
  EXPECT_TRUE(fs::is_regular_file(copy));
  EXPECT_TRUE(fs::exists(KeptFile::SetAsideOf(copy) / "something"));
}

TEST_F(DatabaseFile, WithoutACopyTheFileIsSetAsideAndANewOneTold) {
  WritePlayers();
  ReplaceFile(file_, kJunk);
  fs::remove(KeptFile::CopyOf(file_));
  Store store = Open();
  EXPECT_EQ(Players(store), 0);
  EXPECT_EQ(TakeLosses(), std::vector{Loss::kDatabase});
  EXPECT_EQ(ReadFile(KeptFile::SetAsideOf(file_)), kJunk);
}

// A crash while the first file was made would otherwise leave an empty file, which is damage.
TEST_F(DatabaseFile, ANewFileIsWholeAndTellsNothing) {
  Store store = Open();
  EXPECT_EQ(Players(store), 0);
  EXPECT_TRUE(TakeLosses().empty());
  store.WaitForCopy();
  EXPECT_TRUE(fs::exists(KeptFile::CopyOf(file_)));
}

// A server that runs first in a container of its own has the same process number at every start,
// so the draft of a new file that a kill left bears the number of the next start.
TEST_F(DatabaseFile, ADraftOfANewFileLeftUnderThisProcesssNumberStopsNoStart) {
  Open().WaitForCopy();  // a whole file, as the draft was when the kill came
  fs::rename(file_, server::DatabaseCopy::DraftOf(file_));
  fs::remove(KeptFile::CopyOf(file_));
  Store store = Open();
  EXPECT_EQ(Players(store), 0);
}

TEST_F(DatabaseFile, AServerOfItsOwnRefusesDamageAndNamesTheCopy) {
  WritePlayers();
  ReplaceFile(file_, "");
  EXPECT_THAT(
      [this] { Store(file_, Durability::kProcessEnd); },
      testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
          testing::HasSubstr("holds no tables"), testing::HasSubstr("server.db.last-good"))));
  EXPECT_EQ(ReadFile(file_), "");
}

}  // namespace
