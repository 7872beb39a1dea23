// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/asset_bundle_manager.h"

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "framework/services/image_effecter.h"
#include "network/client/network_setting.h"
#include "platform/engine/clog.h"
#include "platform/storage/folders.h"
#include "platform/ui/ui_texture.h"
#include "platform/web/network.h"
#include "support/damages.h"
#include "support/game_test.h"

// Checks the way of an archive from its address to a picture on screen: fetching, caching by
// version, saving pictures by folder rules, repair, refusal and time-out, then the stamped
// pictures made from it and the pixel work behind them. The fixture serves archives from its own
// origin, registers one save rule, counts requests and keeps the log lines of the bundle code.
// Most tests call Download, which runs the game until the load has finished, and then look at the
// error, the request count and the files.
class Archives : public GameTest {
 protected:
  static constexpr char kFolder[] = "Assets/ABResource/Resources/AB/Texture/UnitPhotos";

  Archives() {
    ScCommValuse::Get().baseUrl = wire::OwnOrigin();
    AssetBundleManager::AddFileSaveTexturePath(kFolder, "UnitPhotos");
    Network::Get().onSend = [this](const wire::Request&) { ++requests_; };
    CLog::Listen([this](std::string_view line, auto) {
      if (line.starts_with("ABDebug")) log_.emplace_back(line);
    });
  }
  // The engine may log on after this fixture has gone.
  ~Archives() override { CLog::Listen({}); }

  // The error text.
  std::string Download(const std::string& path, int version) {
    // Stays empty while only progress is reported, which keeps an unfinished load apart from a
    // success, whose error text is the empty string.
    std::optional<std::string> outcome;
    AssetBundleManager::Download(path, version, [&](auto, bool finished, float, auto error) {
      if (finished) outcome = error;
    });
    EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }));
    return outcome.value();
  }

  const std::string face_ = std::string(kFolder) + "/up1.png";
  int requests_ = 0;
  std::vector<std::string> log_;
};

TEST_F(Archives, EachLoadLogsTheAddressItFetchesAndTheSaveRulesItTries) {
  using testing::Contains;
  using testing::ElementsAre;
  using testing::StartsWith;
  constexpr char kBodies[] = "Assets/ABResource/Resources/AB/Texture/UnitBody";
  // This must drop the fixture's save rule too, or kFolder would be tried before kBodies and the
  // log would differ.
  AssetBundleManager::ClearBundleInfo();
  AssetBundleManager::AddFileSaveTexturePath(kBodies, "UnitBody");
  AssetBundleManager::AddFileSaveTexturePath(kFolder, "UnitPhotos");
  // Never appears in the log, because the search ends at the first rule that matches, kFolder.
  AssetBundleManager::AddFileSaveTexturePath("Assets/ABResource/Resources/AB/Texture/LeaderSkill",
                                             "LeaderSkill");
  AssetBundleManager::AddBundleInfo(face_, 1);
  // The address leaves out the extension: up1.png is fetched as up1.
  const std::string address = wire::OwnOrigin() + "/AssetBundle/android/" + kFolder + "/up1";

  EXPECT_EQ(Download(face_, 1), "");
  EXPECT_THAT(log_,
              ElementsAre("ABDebug download url " + address,
                          "ABDebug check save texture " + address + " " + kBodies,
                          "ABDebug check save texture " + address + " " + kFolder,
                          "ABDebug file write " + (CacheFolder() / "UnitPhotos/up1.png").string()));

  // ElementsAre matches the whole list, so each part starts with an empty log.
  log_.clear();
  bool answered = false;
  AssetBundleManager::LoadSingleAssetbundle(face_, [&](auto&&...) { answered = true; });
  EXPECT_TRUE(RunUntil([&] { return answered; }));
  // Whole lines are compared: here the address follows "url" without a space, unlike in Download's
  // line.
  EXPECT_THAT(log_,
              ElementsAre("ABDebug LoadSingleAssetbundle " + face_,
                          "ABDebug url " + face_ + " version 1", "ABDebug download url" + address));

  log_.clear();
  answered = false;
  AssetBundleManager::LoadMultiAssetbundle(face_, [&](auto&&...) { answered = true; });
  EXPECT_TRUE(RunUntil([&] { return answered; }));
  EXPECT_THAT(log_, ElementsAre("ABDebug OnLoadMultiAssetbundle",
                                "ABDebug OnLoadMultiAssetbundle download url " + address));

  // An address given whole is fetched as it stands, and not named again.
  log_.clear();
  EXPECT_EQ(Download(address, 1), "");
  // The save rules are still tried for such an address, as the next check shows.
  EXPECT_THAT(log_, Not(Contains(StartsWith("ABDebug download url"))));
  EXPECT_THAT(log_, Contains("ABDebug check save texture " + address + " " + kBodies));
}

TEST_F(Archives, AreFetchedOnceForEachVersion) {
  EXPECT_FALSE(AssetBundleManager::IsLoadedCacahe(face_, 5));
  EXPECT_EQ(Download(face_, 5), "");
  EXPECT_TRUE(exists(CacheFolder() / "UnitPhotos/up1.png"));
  EXPECT_TRUE(AssetBundleManager::IsLoadedCacahe(face_, 5));
  EXPECT_FALSE(AssetBundleManager::IsLoadedCacahe(face_, 6));

  // Without its picture it does not count, and the cache alone can mend that.
  remove(CacheFolder() / "UnitPhotos/up1.png");
  // The archive is still there, yet a version counts as loaded only together with its saved
  // picture.
  EXPECT_FALSE(AssetBundleManager::IsLoadedCacahe(face_, 5));
  EXPECT_EQ(Download(face_, 5), "");
  EXPECT_TRUE(UnitPhoto::GetProfilePhoto(1));
  // The second Download made the picture again from the kept archive, without a request.
  EXPECT_EQ(requests_, 1);
}

// Both are caches, and nothing is told: a damaged archive is fetched again, and a damaged picture
// is made again from the archive.
TEST_F(Archives, ADamagedArchiveOrPictureIsMadeAgain) {
  EXPECT_EQ(Download(face_, 5), "");
  // Only one archive has been fetched, so the first entry is its folder, which holds a file named
  // after the version.
  const auto archive = *std::filesystem::recursive_directory_iterator(DataFolder() / "archives");
  ASSERT_TRUE(archive.is_directory());
  // The number is how many requests the repair costs: one for the archive, none for the picture,
  // since the archive can supply it.
  const std::pair<std::filesystem::path, int> kFiles[] = {{archive.path() / "5.zip", 1},
                                                          {DataFolder() / "UnitPhotos/up1.png", 0}};
  for (const auto& [file, fetches] : kFiles) {
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(fmt::format("{} {}", file.filename().string(), damage.name));
      damage.apply(file);
      const int before = requests_;
      // The damage has to be noticed here already, before any download is asked for.
      EXPECT_FALSE(AssetBundleManager::IsLoadedCacahe(face_, 5));
      EXPECT_EQ(Download(face_, 5), "");
      EXPECT_EQ(requests_, before + fetches);
      EXPECT_TRUE(AssetBundleManager::IsLoadedCacahe(face_, 5));
      EXPECT_TRUE(UnitPhoto::GetProfilePhoto(1));
    }
  }
}

// A transport that takes every request and never answers.
struct Unanswered : Transport {
  // The transfer is let go without an answer, so only the caller's own time limit can end it.
  void Start(std::shared_ptr<Transfer>) override {}
  void WaitUntilIdle() override {}
};

TEST_F(Archives, AnUnansweredDownloadEndsAtTheTimeOutAndWithoutOneWaits) {
  NetworkSetting& setting = *NetworkSetting::Instance();
  // The setting is shared, so the old value is kept and put back at the end.
  const float timeout = std::exchange(setting.timeout_, 10);
  Network::Get().Connect(std::make_shared<Unanswered>());
  std::vector<std::string> outcomes;
  const auto download = [&] {
    AssetBundleManager::Download(face_, 1, [&](auto, bool finished, float, const auto& error) {
      if (finished) outcomes.push_back(error);
    });
  };

  download();
  // Together the two waits place the end between 9.5 and 10.5 seconds, around the limit of 10.
  EXPECT_FALSE(RunUntil([&] { return !outcomes.empty(); }, 9.5));
  EXPECT_TRUE(RunUntil([&] { return !outcomes.empty(); }, 1));
  EXPECT_THAT(outcomes, testing::ElementsAre("timeout"));

  // Zero means no limit: in 120 seconds no second outcome joins the "timeout" already in the list.
  setting.timeout_ = 0;
  download();
  EXPECT_FALSE(RunUntil([&] { return outcomes.size() > 1; }, 120));
  setting.timeout_ = timeout;
}

TEST_F(Archives, AStrangeAddressIsRefusedUnsent) {
  // Refused are foreign schemes, paths that climb with "..", even inside a full address, and a
  // relative path that does not start at Assets.
  for (const char* path : {"file:///etc/passwd", "Assets/../server.db", "ftp://host/a",
                           "https://host/a/../../b.png", "UnitPhotos/up1.png"}) {
    EXPECT_NE(Download(path, 1), "") << path;
  }
  EXPECT_EQ(requests_, 0);
}

TEST_F(Archives, ALoadSkipsUnlistedPathsAndStopsAtItsFirstFailure) {
  const std::string missing = std::string(kFolder) + "/up0.png";
  const std::string later = std::string(kFolder) + "/up2.png";
  // All three are listed, so the missing one fails when it is fetched and not for want of an
  // entry.
  for (const std::string& path : {face_, missing, later})
    AssetBundleManager::AddBundleInfo(path, 1);

  bool answered = false;
  // The unlisted path is passed over without an error, up1 loads, up0 fails and up2 is not
  // reached. The output is keyed by the bare name and still holds what came before the failure.
  AssetBundleManager::LoadSingleAssetbundle({"Assets/unlisted.png", face_, missing, later},
                                            [&](const auto& output, const auto& error) {
                                              answered = true;
                                              EXPECT_EQ(output.size(), 1u);
                                              EXPECT_TRUE(output.contains("up1"));
                                              EXPECT_NE(error, "");
                                            });
  EXPECT_TRUE(RunUntil([&] { return answered; }));
}

TEST_F(Archives, AMissingFaceIsNotCachedAndAFoundOneIsStampedOnce) {
  CustomTextureCacheManager& cache = CustomTextureCacheManager::Instance();
  // Had this empty result been cached, the call after the download would return it again.
  EXPECT_FALSE(cache.GetUnitProfileTextureCircle(1));
  Download(face_, 1);

  const PicturePtr round = cache.GetUnitProfileTextureCircle(1);
  EXPECT_EQ(round->GetPixel(0, 0).a, 0);
  EXPECT_EQ(round->GetPixel(round->PixelWidth() / 2, round->PixelHeight() / 2).a, 1);
  // The same pointer, so the second call did no new stamping.
  EXPECT_EQ(cache.GetUnitProfileTextureCircle(1), round);
}

// A list that rebuilds itself clears the cache while a dialog may still show one of its pictures.
TEST_F(Archives, AClearedCacheStampsAgainButLeavesShownPicturesWhole) {
  Download(face_, 1);
  CustomTextureCacheManager& cache = CustomTextureCacheManager::Instance();
  const PicturePtr round = cache.GetUnitProfileTextureRoundCorner(1);
  const Ref<UITexture> shown = Spawn("<ui><picture name=\"Face\" size=\"64 64\"/></ui>")
                                   ->FindChild("Face")
                                   ->Get<UITexture>();
  shown->picture = round;
  // A copy of the values, since comparing the picture with itself would not show a change.
  const std::vector<Pixel> pixels(round->Pixels().begin(), round->Pixels().end());

  cache.ClearCache();
  Play("wait 0.1");
  EXPECT_EQ(shown->picture, round);
  EXPECT_TRUE(std::ranges::equal(shown->picture->Pixels(), pixels));
  // round is still held here, so the new picture cannot happen to have the same address.
  EXPECT_NE(cache.GetUnitProfileTextureRoundCorner(1), round);

  // The cache belongs to its scene.
  const PicturePtr again = cache.GetUnitProfileTextureRoundCorner(1);
  EXPECT_EQ(cache.GetUnitProfileTextureRoundCorner(1), again);
  Scene::Load("Fixture/Bar");
  Play("wait 0.1");
  // Instance is asked anew because the reference above belongs to the scene that was left.
  EXPECT_NE(CustomTextureCacheManager::Instance().GetUnitProfileTextureRoundCorner(1), again);
}

TEST(ImageEffects, AStampIsStretchedOverTheWholeSource) {
  Picture mask(64, 64, {0, 0, 0, 255});
  mask.SetPixel(63, 63, Color{0, 0, 0, 0});
  const PicturePtr stamped = ImageEffecter::AlphaStamp(Picture(128, 128, {9, 9, 9, 255}), mask);
  EXPECT_EQ(stamped->PixelWidth(), 128);
  // The source is twice the mask's size, so pixel 126 reads mask pixel 63, the clear one, while
  // 125 falls on 62 and stays opaque.
  EXPECT_EQ(stamped->GetPixel(126, 126).a, 0);
  EXPECT_EQ(stamped->GetPixel(125, 125).a, 1);
  EXPECT_EQ(stamped->GetPixel(0, 0).r, 9 / 255.0f);
}

TEST(ImageEffects, ACircleKeepsWhatLiesWithinItsRadius) {
  const Picture square(100, 100, {1, 2, 3, 255});
  for (const PicturePtr& circle :
       {ImageEffecter::CalculateTexture(square, 50), ImageEffecter::CalculateTexture(square)}) {
    EXPECT_EQ(circle->PixelWidth(), 100);
    EXPECT_EQ(circle->GetPixel(50, 50).a, 1);
    // Exactly 50 from the centre (50, 50), so the rim itself is kept. Pixel (14, 14) is 36 away on
    // both axes, about 50.9, and is cut.
    EXPECT_EQ(circle->GetPixel(50, 0).a, 1);
    EXPECT_EQ(circle->GetPixel(14, 14).a, 0);
    EXPECT_EQ(circle->GetPixel(0, 0).a, 0);
    EXPECT_EQ(circle->GetPixel(99, 99).a, 0);
  }
  // Of a wide picture the square at its left is taken.
  Picture wide(20, 10, {0, 0, 0, 255});
  // Marks the centre of the left 10 by 10 square; a square from the middle would show it
  // elsewhere.
  wide.SetPixel(5, 5, Color{1, 0, 0, 1});
  const PicturePtr left = ImageEffecter::CalculateTexture(wide, 5);
  EXPECT_EQ(left->PixelWidth(), 10);
  EXPECT_EQ(left->GetPixel(5, 5).r, 1);
  // A picture taller than it is wide is refused.
  EXPECT_THROW(ImageEffecter::CalculateTexture(Picture(10, 20)), std::invalid_argument);
}

TEST(ImageEffects, AnOverlayIsStretchedAndBlendedByItsAlpha) {
  const Picture blue(4, 4, {0, 0, 255, 255});
  const Picture faintRed(1, 1, {255, 0, 0, 51});
  // Alpha 51 of 255 is 0.2, so red gives 255 * 0.2 = 51 and blue keeps 255 * 0.8 = 204. The last
  // pixel shows that the single overlay pixel was stretched over all of the base.
  EXPECT_EQ(ImageEffecter::MergeTexture(blue, faintRed)->Pixels().back(), (Pixel{51, 0, 204, 255}));
}
