// SPDX-License-Identifier: GPL-3.0-or-later
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/held_writes.h"
#include "platform/storage/kept_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_file.h"
#include "platform/storage/write_failures.h"
#include "support/folders.h"

namespace {

class Storage : public testing::Test {
 protected:
  Storage() { SetDataFolder(folder_.Path()); }
  ~Storage() override { SetDataFolder({}); }

  TemporaryFolder folder_;
};

TEST_F(Storage, SaveFileMergesKeysAndReadsDamageAsAbsent) {
  const SaveFile file("../setup");
  EXPECT_EQ(file.Path().parent_path(), folder_.Path() / "saves");
  file.Update({{"bgm", "1"}, {"se", "1"}});
  file.Update({{"bgm", "0"}});
  EXPECT_EQ(file.Read(), SaveFile::Entries({{"bgm", "0"}, {"se", "1"}}));

  ReplaceFile(file.Path(), "{\"bgm\":");
  ReplaceFile(KeptFile::CopyOf(file.Path()), "{\"bgm\":");
  EXPECT_FALSE(file.Exists());
  file.Update({{"se", "0"}});
  EXPECT_EQ(file.Read(), SaveFile::Entries({{"se", "0"}}));
}

TEST_F(Storage, UpdatesMadeSoonAreReadInOrderAndAFailureIsNotedAndSkipped) {
  const SaveFile file("battle");
  for (int i = 0; i < 50; ++i)
    file.UpdateSoon({{"time", std::to_string(i)}, {std::to_string(i), "x"}});
  const auto read = file.Read();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->size(), 51);
  EXPECT_EQ(read->at("time"), "49");

  const SaveFile stuck("stuck");
  // A folder in the file's own place is set aside now, so the way is blocked at its draft.
  std::filesystem::create_directories(fmt::format("{}.{}.new", stuck.Path().string(), getpid()));
  stuck.UpdateSoon({{"a", "1"}});
  EXPECT_FALSE(std::filesystem::exists(stuck.Path()));
  EXPECT_EQ(stuck.Read(), SaveFile::Entries({{"a", "1"}}));  // held for this run
  EXPECT_EQ(TakeWriteFailure(), WriteFailure::kOther);
  file.UpdateSoon({{"time", "51"}});
  EXPECT_NO_THROW(file.Update({{"end", "1"}}));
  EXPECT_EQ(file.Read()->at("time"), "51");
}

// A full disk stands in a draft's place: /dev/full takes no byte, and the failed write removes it.
// A failure is told once, the game goes on with what was not saved held, and once there is room
// the next save writes all, and a retry writes what no save came to.
TEST_F(Storage, AFullDiskIsToldOnceAndTheNextSaveWithRoomKeepsAll) {
  namespace fs = std::filesystem;
  const SaveFile file("NewFlag");
  const fs::path preferences = folder_.Path() / "preferences.json";
  const auto fill = [&] {
    for (const fs::path& place : {file.Path(), preferences}) {
      fs::create_directories(place.parent_path());
      const fs::path draft = fmt::format("{}.{}.new", place.string(), getpid());
      if (!fs::is_symlink(draft)) fs::create_symlink("/dev/full", draft);
    }
  };
  const auto makeRoom = [&] {
    for (const fs::path& place : {file.Path(), preferences}) {
      fs::remove(fmt::format("{}.{}.new", place.string(), getpid()));
    }
  };
  TakeWriteFailure();
  fill();
  file.Update({{"a", "1"}});
  EXPECT_EQ(TakeWriteFailure(), WriteFailure::kDiskFull);
  fill();
  file.UpdateSoon({{"b", "2"}});
  fill();
  Preferences::SetInt("speed", 2);
  EXPECT_FALSE(fs::exists(file.Path()));
  EXPECT_EQ(file.Read(), SaveFile::Entries({{"a", "1"}, {"b", "2"}}));
  EXPECT_EQ(Preferences::GetInt("speed"), 2);
  fill();
  EXPECT_FALSE(held_writes::Retry());
  EXPECT_EQ(TakeWriteFailure(), std::nullopt);  // told already
  makeRoom();
  file.Update({{"c", "3"}});
  EXPECT_EQ(ReadFile(file.Path()), R"({"a":"1","b":"2","c":"3"})");
  EXPECT_FALSE(fs::exists(preferences));
  EXPECT_TRUE(held_writes::Retry());
  EXPECT_EQ(ReadFile(preferences), R"({"speed":2})");
  fill();
  Preferences::SetInt("speed", 3);
  EXPECT_EQ(TakeWriteFailure(), WriteFailure::kDiskFull);  // full again after all was saved
  makeRoom();
  Preferences::SetInt("speed", 3);
  EXPECT_EQ(Preferences::GetInt("speed"), 3);
}

// What was held for a file gives way to what comes after it: a delete is not undone by a retry.
TEST_F(Storage, ADeleteDropsWhatTheFullDiskHeld) {
  const SaveFile file("NewFlag");
  file.Update({{"a", "1"}});
  const std::string draft = fmt::format("{}.{}.new", file.Path().string(), getpid());
  std::filesystem::create_symlink("/dev/full", draft);
  file.Update({{"b", "2"}});
  EXPECT_EQ(TakeWriteFailure(), WriteFailure::kDiskFull);
  file.Delete();
  std::filesystem::remove(draft);
  EXPECT_TRUE(held_writes::Retry());
  EXPECT_FALSE(file.Exists());
  EXPECT_FALSE(std::filesystem::exists(file.Path()));
}

TEST_F(Storage, PreferenceOfAnotherTypeGivesTheFallback) {
  Preferences::SetString("text", "3");
  Preferences::SetFloat("speed", 2);
  EXPECT_EQ(Preferences::GetInt("text", 9), 9);
  EXPECT_EQ(Preferences::GetInt("speed", 9), 9);
  EXPECT_EQ(Preferences::GetFloat("speed"), 2);
  Preferences::DeleteKey("speed");
  EXPECT_FALSE(Preferences::HasKey("speed"));
  EXPECT_EQ(Preferences::GetString("text"), "3");
}

TEST_F(Storage, FailedWriteIsReported) {
  ReplaceFile(folder_.Path() / "file", "old");
  EXPECT_THROW(ReplaceFile(folder_.Path() / "file/below", "x"), std::filesystem::filesystem_error);
  EXPECT_FALSE(ReadFile(folder_.Path()));
}

TEST_F(Storage, AWriteThatCannotTakeTheFilesPlaceLeavesNoDraftBehind) {
  const std::filesystem::path file = folder_.Path() / "file";
  std::filesystem::create_directories(file / "something");
  EXPECT_THROW(ReplaceFile(file, "new"), std::filesystem::filesystem_error);
  std::vector<std::filesystem::path> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
    left.push_back(entry.path());
  }
  EXPECT_EQ(left, std::vector{file});
}

// A cached file clears its way, but a folder linked to another disk is that folder, not a file.
TEST_F(Storage, ACachedFileClearsItsWayPastEverythingButALinkedFolder) {
  namespace fs = std::filesystem;
  const fs::path cache = folder_.Path() / "cache";
  fs::create_directories(folder_.Path() / "elsewhere");
  fs::create_directories(cache / "shown");
  fs::create_symlink(folder_.Path() / "elsewhere", cache / "linked");
  ReplaceFile(cache / "file", "in the way");
  fs::create_symlink("nowhere", cache / "dangling");
  fs::create_directories(cache / "shown" / "folder" / "below");
  for (const char* name : {"linked/a", "file/b", "dangling/c", "shown/folder"}) {
    SCOPED_TRACE(name);
    ReplaceCachedFile(cache, cache / name, name);
    EXPECT_EQ(ReadFile(cache / name), name);
  }
  EXPECT_TRUE(fs::is_symlink(cache / "linked"));
  EXPECT_EQ(ReadFile(folder_.Path() / "elsewhere" / "a"), "linked/a");
}

}  // namespace
