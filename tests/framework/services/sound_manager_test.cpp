// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/sound_manager.h"

#include "framework/settings/sound_setting.h"
#include "platform/audio/ui_sound.h"
#include "support/audio_test.h"

namespace {

// Checks the sound manager by its mixed output and not by its state. Effects of a steady level add
// up, so the peak tells which of them are sounding, and stretches of music are compared to tell
// how far a tune has come.
class SoundManagerTest : public AudioTest {
 protected:
  SoundManager& sound_ = SoundManager::Instance();
};

TEST_F(SoundManagerTest, MusicRestartsOnlyAfterItWasStopped) {
  sound_.PlayBGM(SoundManager::TITLE);
  const Samples first = Listen(10);
  const Samples second = Listen(10);
  // If the two stretches were alike, the checks below could not tell a restart from playing on.
  ASSERT_NE(first, second);

  sound_.StopBGM();
  EXPECT_EQ(Peak(), 0);
  sound_.PlayBGM(SoundManager::TITLE);
  EXPECT_EQ(Listen(10), first);

  // Neither the tune already playing nor an unknown id disturbs the music, which goes on into its
  // second stretch.
  sound_.PlayBGM(SoundManager::TITLE);
  sound_.PlayBGM(99);
  EXPECT_EQ(Listen(10), second);

  sound_.PauseBGM();
  // Asking for a paused tune does not resume it.
  sound_.PlayBGM(SoundManager::TITLE);
  EXPECT_EQ(Peak(10), 0);
}

TEST_F(SoundManagerTest, MutedMusicPlaysOnButABackgroundedGameKeepsItsPlace) {
  sound_.PlayBGM(SoundManager::TITLE);
  RunFrames(10);
  const Samples second = Listen(10);
  sound_.StopBGM();

  sound_.BgmMute(true);
  sound_.PlayBGM(SoundManager::TITLE);
  EXPECT_EQ(Peak(10), 0);
  sound_.BgmMute(false);
  engine_->SetPaused(true);
  AudioMixer::Shared()->Advance(1);
  engine_->SetPaused(false);
  // The ten muted frames moved the music on to its second stretch; the second spent paused did not
  // move it.
  EXPECT_EQ(Listen(10), second);
}

TEST_F(SoundManagerTest, TheSeventeenthEffectIsDropped) {
  for (int i = 0; i < 17; ++i) sound_.PlayEffect(Steady(10, 1), false);
  // Sixteen effects at level 10 make 160.
  EXPECT_EQ(Peak(), 160);

  sound_.PlayEffect(Steady(1000, 1), false);
  sound_.PlayEffect(Steady(1, 1), true);
  sound_.SetEffectVolume(0.5f);
  // The 1000 is dropped, but the overlapping effect has a place apart from the sixteen: (160 + 1)
  // * 0.5 = 80.5, heard as 81.
  EXPECT_EQ(Peak(), 81);
}

TEST_F(SoundManagerTest, AnOverlappingEffectReplacesTheOneThatHasPlayedLongest) {
  sound_.PlayEffect(Steady(1, 0.03), true);
  sound_.PlayEffect(Steady(1000, 1), true);
  // Long enough for the first effect to end and free its place, so the fifteen that follow fit
  // beside the 1000.
  RunFrames(3);
  for (int i = 0; i < 15; ++i) sound_.PlayEffect(Steady(10, 1), true);
  EXPECT_EQ(Peak(), 1150);
  sound_.PlayEffect(Steady(5, 1), true);
  // The 1000 had played longest and gives way: 15 * 10 + 5 = 155.
  EXPECT_EQ(Peak(), 155);

  for (int i = 0; i < 16; ++i) sound_.PlayEffect(Steady(2, 1), true);
  // All sixteen have only just started, so none has played longest; the new effect is dropped and
  // 16 * 2 = 32 remains.
  sound_.PlayEffect(Steady(1000, 1), true);
  EXPECT_EQ(Peak(), 32);
}

TEST_F(SoundManagerTest, TwoEffectsCanLoop) {
  const SoundPtr hum = Steady(10, 0.1);
  sound_.PlayEffectLoop(hum);
  sound_.PlayEffectLoop(hum);
  sound_.PlayEffectLoop(Steady(1000, 0.1));
  RunSeconds(1);
  // The same sound may fill both places, and the third loop is refused: 10 + 10 = 20.
  EXPECT_EQ(Peak(), 20);
  // Ends one of the two loops, not both.
  sound_.StopEffectLoop(hum);
  EXPECT_EQ(Peak(), 10);
  sound_.StopEffectLoop(hum);

  sound_.PlayEffectLoop(SoundManager::BUFF_LOOP);
  EXPECT_GT(Peak(10), 0);
  sound_.StopEffectLoop(SoundManager::BUFF_LOOP);
  EXPECT_EQ(Peak(), 0);
}

TEST_F(SoundManagerTest, MutingRefusesNewEffectsAndTheWidgetsSounds) {
  sound_.PlayEffectLoop(Steady(10, 1));
  sound_.EffectMute(true);
  sound_.PlayEffect(SoundManager::VICTORY);
  sound_.PlayEffectLoop(SoundManager::BUFF_LOOP);
  UiSound::PlayTap();
  // Only the loop begun before muting is heard; muting does not silence what already plays.
  EXPECT_EQ(Peak(10), 10);
  sound_.StopEffectLoopAll();
  EXPECT_EQ(Peak(), 0);

  sound_.EffectMute(false);
  UiSound::PlayTap();
  EXPECT_GT(Peak(10), 1000);
}

TEST_F(SoundManagerTest, EveryEffectIsHeardAndEnds) {
  for (int id = 0; id <= SoundManager::FRIEND_CALL; ++id) {
    SCOPED_TRACE(id);
    sound_.PlayEffect(id);
    EXPECT_GT(Peak(240), 1000);
    // The 240 frames before this are enough for each effect to end.
    EXPECT_EQ(Peak(), 0);
  }
  EXPECT_EQ(SoundSetting::Instance()->GetEffect(SoundManager::FRIEND_CALL)->name, "friend_call");
  sound_.PlayEffect(-1);
  sound_.PlayEffect(SoundManager::FRIEND_CALL + 1);
  sound_.PlayEffect(nullptr);
  EXPECT_EQ(Peak(10), 0);
}

TEST_F(SoundManagerTest, AnObjectPlaysItsEffectAfterItsDelay) {
  Spawn(R"(<object name="Chest">
             <EffectSoundPlay audioClip_="Se/victory"/>
             <EffectSoundPlay audioClip_="Se/tap" autoPlay_="true" delay_="0.5"/>
           </object>)");
  // The first component has no autoPlay_ and stays silent; the other's half second ends between
  // frame 28 and frame 40.
  EXPECT_EQ(Peak(28), 0);
  EXPECT_GT(Peak(12), 1000);
}

}  // namespace
