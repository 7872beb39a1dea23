// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/host/old_data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>

#include "platform/storage/files.h"
#include "platform/storage/folder_move.h"
#include "platform/storage/folders.h"
#include "support/folders.h"
#include "support/scoped_state.h"

namespace {

namespace fs = std::filesystem;

using Files = std::map<fs::path, std::string>;

// A player's folder as earlier versions left it: every kind of file in the data folder.
const Files kOldFolder = {
    {"server.db", "the database"},
    {"device/sign_in_id", "secret"},
    {"device/unique_identifier", "device"},
    {"preferences.json", "{\"play_step\":1}"},
    {"saves/setup.json", "{\"bgm\":\"1\"}"},
    {"saves/battlelog_0.json", "{\"time\":\"12\"}"},
    {"saves/battle_control_data.json", "{\"current_battle_index\":\"0\"}"},
    {"saves/NewFlag.json.last-good", "{\"UNIT\":\"[]\"}"},
    {"archives/_Assets%2Fa/7.zip", std::string(300000, 'z')},
    {"UnitPhotos/up1.png", "face"},
    {"UnitBody/ub1.png", "body"},
    {"LeaderSkill/ls0.png", "icon"},
    {"Resources/Json/stage.json", "{}"},
    {"notes.txt", "a file of the player's own"},
};

// Where each of them belongs now: under the settings (s), cache (c), data (d) or state (t) home.
const std::map<fs::path, char> kHome = {
    {"server.db", 'd'},
    {"device/sign_in_id", 'd'},
    {"device/unique_identifier", 'd'},
    {"preferences.json", 's'},
    {"saves/setup.json", 's'},
    {"saves/battlelog_0.json", 't'},
    {"saves/battle_control_data.json", 't'},
    {"saves/NewFlag.json.last-good", 't'},
    {"archives/_Assets%2Fa/7.zip", 'c'},
    {"UnitPhotos/up1.png", 'c'},
    {"UnitBody/ub1.png", 'c'},
    {"LeaderSkill/ls0.png", 'c'},
    {"Resources/Json/stage.json", 'c'},
    {"notes.txt", 'd'},
};

// Nothing here creates the parent folders of the listed paths, so ReplaceFile has to make them.
void Write(const fs::path& folder, const Files& files) {
  for (const auto& [path, bytes] : files) ReplaceFile(folder / path, bytes);
}

// Every file below the folder, drafts included.
Files Read(const fs::path& folder) {
  Files files;
  // A home that was never created counts as empty; the iterator below would throw on it.
  if (!exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Keys are relative to the folder, so that the result compares directly with maps such as
    // kOldFolder. Folders themselves are skipped, so an empty one left behind goes unnoticed.
    if (entry.is_regular_file()) files[relative(entry.path(), folder)] = *ReadFile(entry.path());
  }
  return files;
}

// The cache home can lie on another file system, as a tmpfs does.
class OldDataFolder : public testing::Test {
 protected:
  // Only the cache home is a parameter, so a test can put it alone on another file system while
  // the other three stay under homes_.
  void SetHomes(const fs::path& cacheHome) const {
    config_.Set(homes_.Path() / "config");
    cache_.Set(cacheHome);
    data_.Set(homes_.Path() / "data");
    state_.Set(homes_.Path() / "state");
  }

  void ExpectEachFileInItsHome() const {
    // A letter's position in "scdt" is its index here: saves/setup.json is 's' and lands in
    // expected[0], server.db is 'd' and lands in expected[2]. The four checks below follow the
    // same order. A file added to kOldFolder needs an entry in kHome too, or at throws.
    Files expected[4];
    for (const auto& [path, bytes] : kOldFolder) {
      expected[std::string("scdt").find(kHome.at(path))][path] = bytes;
    }
    // Whole maps are compared, so a stray draft or a file left in the old folder fails just as a
    // missing one does.
    EXPECT_EQ(Read(SettingsFolder()), expected[0]);
    EXPECT_EQ(Read(CacheFolder()), expected[1]);
    EXPECT_EQ(Read(DataFolder()), expected[2]);
    EXPECT_EQ(Read(StateFolder()), expected[3]);
  }

  // Declared first and so destroyed last: the folder outlives the scoped variables that point into
  // it.
  TemporaryFolder homes_;
  const ScopedDataFolder unchosen_{{}};
  const ScopedVariable config_{"XDG_CONFIG_HOME", std::nullopt};
  const ScopedVariable cache_{"XDG_CACHE_HOME", std::nullopt};
  const ScopedVariable data_{"XDG_DATA_HOME", std::nullopt};
  const ScopedVariable state_{"XDG_STATE_HOME", std::nullopt};
};

TEST_F(OldDataFolder, EveryKindMovesToItsHomeAndTheSignInAndDatabaseStay) {
  SetHomes(homes_.Path() / "cache");
  // The old folder is the data home itself, so files marked 'd' are already in place and the
  // others have to leave it.
  Write(DataFolder(), kOldFolder);
  MoveOldDataFolder();
  ExpectEachFileInItsHome();
  // A second run finds nothing left to move and must change nothing.
  MoveOldDataFolder();
  ExpectEachFileInItsHome();
}

TEST_F(OldDataFolder, AMoveToAnotherFileSystemThatWasCutOffIsFinished) {
  if (!exists(fs::path("/dev/shm"))) GTEST_SKIP() << "there is no tmpfs at /dev/shm";
  const TemporaryFolder memory("/dev/shm");
  struct stat here{};
  struct stat there{};
  stat(homes_.Path().c_str(), &here);
  stat(memory.Path().c_str(), &there);
  // A rename cannot cross file systems, so only two different devices make the move copy its
  // files.
  if (here.st_dev == there.st_dev) GTEST_SKIP() << "/dev/shm is on the same file system";
  SetHomes(memory.Path());

  // A copy under way, one made whole but not yet removed from the old folder, and one done.
  Write(DataFolder(), kOldFolder);
  // The draft holds 3 bytes of an archive of 300000. The comparison at the end demands the full
  // archive and no leftover draft, so the copy has to start over or be completed.
  Write(CacheFolder(), {{"archives/_Assets%2Fa/7.zip.moving", "zzz"},
                        {"UnitPhotos/up1.png", "face"},
                        {"UnitBody/ub1.png", "body"}});
  // With its source gone, ub1.png is the finished case: the only copy is in the cache and has to
  // survive there.
  fs::remove(DataFolder() / "UnitBody/ub1.png");
  MoveOldDataFolder();
  ExpectEachFileInItsHome();
}

// A relative link would point elsewhere from its new place, so it moves pointing where it did.
TEST(FolderMove, ALinkedFolderMovesAsALinkToTheSameFolder) {
  TemporaryFolder folder;
  Write(folder.Path(), {{"disk/saves/a.json", "a"}});
  fs::create_directories(folder.Path() / "old");
  // Seen from old, the target is disk/saves in the temporary folder. The same text read from
  // new/deeper would name new/disk/saves, which does not exist.
  fs::create_directory_symlink("../disk/saves", folder.Path() / "old/saves");
  MoveEntry(folder.Path() / "old/saves", folder.Path() / "new/deeper/saves");
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "new/deeper/saves"));
  // symlink_status looks at the link itself; a plain exists would follow it and also give false
  // for a link that is still there but broken.
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder.Path() / "old/saves")));
  EXPECT_EQ(ReadFile(folder.Path() / "new/deeper/saves/a.json"), "a");
}

TEST(FolderMove, AFileAlreadyThereWithOtherBytesKeepsBoth) {
  TemporaryFolder folder;
  Write(folder.Path(),
        {{"old/saves/a.json", "old"}, {"old/saves/b.json", "b"}, {"new/saves/a.json", "new"}});
  MoveEntry(folder.Path() / "old/saves", folder.Path() / "new/saves");
  // The two versions of a.json differ, so each stays where it was and neither is overwritten,
  // while b.json has no rival and moves. The old folder therefore remains with one file in it.
  EXPECT_EQ(
      Read(folder.Path()),
      Files({{"old/saves/a.json", "old"}, {"new/saves/a.json", "new"}, {"new/saves/b.json", "b"}}));
}

TEST(OldDataFolderChosen, AChosenFolderKeepsEverything) {
  TemporaryFolder folder;
  Write(folder.Path(), kOldFolder);
  {
    // The choice lasts only for this block. The check after it reads the folder by its path and
    // expects even the files that kHome sends elsewhere to be in place.
    const ScopedDataFolder chosen(folder.Path());
    MoveOldDataFolder();
  }
  EXPECT_EQ(Read(folder.Path()), kOldFolder);
}

}  // namespace
