// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/services/asset_bundle_manager.h"
#include "framework/services/sound_manager.h"
#include "platform/audio/audio_mixer.h"
#include "platform/wire/http.h"
#include "support/game_test.h"

namespace {

// Checks music from downloaded archives by what is really heard: the mixer's output is recorded
// and compared sample by sample. List makes a tune known to the bundle manager, the sound manager
// is asked to play it, and Opening runs the game for a second and returns the samples by which the
// tests tell tunes apart.
class ArchiveMusicTest : public GameTest {
 protected:
  ArchiveMusicTest() { ScCommValuse::Get().baseUrl = wire::OwnOrigin(); }

  static void List(int bgmId) {
    AssetBundleManager::AddBundleInfo(
        fmt::format("Assets/ABResource/Resources/AB/Sound/Bgm/bgm{}.mp3", bgmId), 1);
  }

  // Lets the loads end, and gives a stretch of the output from its first sound on.
  std::vector<std::int16_t> Opening() {
    AudioMixer::Shared()->StartRecording();
    Play("wait 1");
    const auto output = AudioMixer::Shared()->TakeRecording();
    // Skipping the leading silence keeps the time a load takes from shifting the samples. If
    // nothing sounds, first is the end and the result is empty.
    const auto first = std::ranges::find_if(output, [](int sample) { return sample != 0; });
    return {first, first + std::min<std::ptrdiff_t>(output.end() - first, 10000)};
  }

  SoundManager& sound_ = SoundManager::Instance();
};

TEST_F(ArchiveMusicTest, EveryTuneThatAScreenAsksForIsDownloadedAndHeard) {
  using enum SoundManager::BGM_INDEX;
  std::set<std::vector<std::int16_t>> heard;
  for (const int id : {LOBBY, BATTLE, BATTLE_2X, GACHA, KYOUKA, EVENTBATTLE, BATTLE_RESULT_WIN,
                       BATTLE_RESULT_LOSE}) {
    List(id);
    sound_.StopBGM();
    sound_.PlayAssetbundleBGM(id);
    const auto opening = Opening();
    // insert reports false for samples already in the set, so two ids with the same tune fail as
    // well.
    EXPECT_TRUE(!opening.empty() && heard.insert(opening).second) << id;
  }
}

TEST_F(ArchiveMusicTest, OfTwoLoadsTheLastAskedForPlaysAndBothAreKept) {
  List(SoundManager::LOBBY);
  List(SoundManager::GACHA);
  sound_.PlayAssetbundleBGM(SoundManager::LOBBY);
  sound_.PlayAssetbundleBGM(SoundManager::GACHA);
  const auto heard = Opening();

  // With the list emptied, both tunes can only come from what the earlier loads kept.
  AssetBundleManager::ClearBundleInfo();
  sound_.PlayAssetbundleBGM(SoundManager::LOBBY);
  EXPECT_NE(Opening(), heard);
  sound_.PlayAssetbundleBGM(SoundManager::GACHA);
  EXPECT_EQ(Opening(), heard);
  sound_.PlayAssetbundleBGM(SoundManager::GACHA);
  // Asking for the tune that is already playing does not restart it, so a later stretch is heard.
  EXPECT_NE(Opening(), heard);
}

TEST_F(ArchiveMusicTest, MusicThatCannotBeLoadedChangesNothingAndIsTriedAgain) {
  sound_.PlayBGM(SoundManager::TITLE);
  const auto title = Opening();
  sound_.StopBGM();
  // Started afresh, so that its opening can be compared with the one just taken.
  sound_.PlayBGM(SoundManager::TITLE);

  List(SoundManager::LOBBY);
  host_->SetNetwork(false);
  // The two requests fail in different ways: this test has not listed GACHA, and LOBBY is listed
  // but the network is off.
  sound_.PlayAssetbundleBGM(SoundManager::GACHA);
  sound_.PlayAssetbundleBGM(SoundManager::LOBBY);
  EXPECT_EQ(Opening(), title);

  host_->SetNetwork(true);
  sound_.StopBGM();
  sound_.PlayAssetbundleBGM(SoundManager::LOBBY);
  EXPECT_FALSE(Opening().empty());
}

}  // namespace
