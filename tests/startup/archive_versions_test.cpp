// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/models/system_models.h"
#include "platform/json/json.h"
#include "platform/storage/folders.h"
#include "platform/wire/http.h"
#include "server/server.h"
#include "server/store/tables.h"
#include "startup/start_up_test.h"
#include "support/damages.h"

namespace {

namespace fs = std::filesystem;

class ArchiveVersions : public StartUpTest {
 protected:
  // The loading chain once more, as at the next start of the game.
  void LoadAgain() {
    // Cleared before the scene loads, so that Sent() afterwards counts the requests of this pass
    // alone.
    sent_.clear();
    Scene::Load("Entry");
    Play("until scene EntryScene");
  }

  // The server lists a new version of one archive.
  void RaiseVersion(std::string_view pathEnd) {
    // The result is used without a check, so the title data must already hold the archive list.
    const std::string* text =
        host_->LocalServer().AllTables().Find(server::TableKind::kTitle, AssetBundleModel::kKey);
    auto archives = json::Read<AssetBundleModel>(*text);
    for (rows::PlatformArchive& archive : archives.field) {
      // Raises every archive whose path ends this way. Beginning pathEnd with a slash keeps it
      // from matching a folder whose name merely ends alike.
      if (archive.path.ends_with(pathEnd)) ++archive.version;
    }
    SetTitleData(AssetBundleModel::kKey, json::Write(archives));
  }
};

TEST_F(ArchiveVersions, OnlyTheFirstStartAndAChangedVersionFetchArchives) {
  Register();
  LoadUpToTheQuestion();
  Play("tap DownLoadYesNo/Yes\n until scene Notice 120");
  EXPECT_TRUE(exists(CacheFolder() / "UnitPhotos/up1.png"));
  EXPECT_TRUE(exists(CacheFolder() / "UnitBody/ub1.png"));
  EXPECT_GT(Sent(wire::kArchivePath), 10);

  LoadAgain();
  Play("until scene Notice");
  EXPECT_EQ(Sent(wire::kArchivePath), 0);

  RaiseVersion("/UnitPhotos/up1.png");
  LoadAgain();
  // A single changed version is enough to bring the question back, but only that archive may be
  // fetched.
  Play("until tappable DownLoadYesNo/Yes\n tap DownLoadYesNo/Yes\n until scene Notice");
  EXPECT_EQ(Sent(wire::kArchivePath), 1);
  EXPECT_EQ(Sent("UnitPhotos/up1 "), 1);
}

// What may stand where the cache keeps a file, before the first download.
struct Blocked {
  const char* name;
  const char* place;  // below the cache's folder
  bool isFolder;
};

const Blocked kBlocked[] = {
    {"AFolderInAPicturesPlace", "UnitPhotos/up1.png", true},
    {"AFileInThePicturesFolderPlace", "UnitBody", false},
    {"AFileInTheArchivesFolderPlace", "archives", false},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Blocked.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const Blocked& blocked, std::ostream* out) {
  *out << blocked.place;
}

class BlockedCache : public ArchiveVersions, public testing::WithParamInterface<Blocked> {};

TEST_P(BlockedCache, IsClearedAndTheDownloadGoesOn) {
  const fs::path place = CacheFolder() / GetParam().place;
  if (GetParam().isFolder) {
    // The inner folder keeps the blocking one from being empty, so removing it takes a recursive
    // delete.
    fs::create_directories(place / "something");
  } else {
    ReplaceFile(place, kJunk);
  }
  Register();
  LoadUpToTheQuestion();
  Play("tap DownLoadYesNo/Yes\n until scene Notice 120");
  // Asking merely whether the path exists would also pass with the blocking folder still in place.
  EXPECT_TRUE(is_regular_file(CacheFolder() / "UnitPhotos/up1.png"));
  EXPECT_TRUE(is_regular_file(CacheFolder() / "UnitBody/ub1.png"));

  LoadAgain();
  Play("until scene Notice");
  // The files written after the clearing must count as cached, or they would be fetched again
  // here.
  EXPECT_EQ(Sent(wire::kArchivePath), 0);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Caches, BlockedCache, testing::ValuesIn(kBlocked),
                         [](const auto& blocked) { return std::string(blocked.param.name); });

}  // namespace
