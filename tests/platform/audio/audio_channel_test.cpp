/*
 * Checks what a channel makes audible by playing sounds of known sample values and comparing the
 * mixed output. Listen and Peak give the mixture, while RunFrames and RunSeconds let time pass.
 * The tests of tunes also watch each sound's expiring handle to its decoded samples, which tells
 * whether they are still kept. The last test rebuilds the engine with headless off and reads the
 * mixer's recording instead.
 */
#include "platform/audio/audio_channel.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/engine/game_time.h"
#include "platform/engine/resources.h"
#include "support/audio_test.h"

using AudioChannelTest = AudioTest;

TEST_F(AudioChannelTest, ASoundLastsItsLengthInRealTimeWhetherOrNotAnyoneListens) {
  Time::SetScale(0);
  AudioChannel channel;
  channel.Play(Steady(100, 0.5));
  EXPECT_EQ(std::ranges::count(Listen(40), 100), kAudioFramesPerSecond);
  EXPECT_FALSE(channel.IsPlaying());

  engine_.reset();
  engine_.emplace(EngineOptions{.headless = true});
  AudioChannel unheard;
  unheard.Play(Steady(100, 0.5));
  // Fifteen frames move the position by 0.25 s, so a frame is 1/60 s; sixteen more make about
  // 0.517 s, just past the end at 0.5 s.
  RunFrames(15);
  EXPECT_NEAR(unheard.Position(), 0.25, 0.001);
  RunFrames(16);
  EXPECT_FALSE(unheard.IsPlaying());
}

TEST_F(AudioChannelTest, ALoopHasNoGapAndEndsWithItsChannel) {
  {
    AudioChannel channel;
    channel.SetLoop(true);
    channel.SetVolume(0.5f);
    // At 7 ms the sound is shorter than a frame of about 16.7 ms, so it wraps within each one, and
    // a gap would show as a sample other than 100 * 0.5 = 50.
    channel.Play(Steady(100, 0.007));
    EXPECT_THAT(Listen(3), testing::Each(50));
  }
  EXPECT_EQ(Peak(), 0);
}

TEST_F(AudioChannelTest, ALoudMixtureIsTurnedDownAndRecovers) {
  AudioChannel steady;
  AudioChannel burst;
  steady.Play(Steady(30000, 2));
  burst.Play(Steady(30000, 0.1));
  // The sum of 60000 exceeds the 16-bit top of 32767 and is scaled to fit. The burst ends after
  // six frames, but the scaling lingers: the steady 30000 then peaks below 20000, where plain
  // clipping would give 30000 at once.
  EXPECT_THAT(Listen(3), testing::Each(testing::Gt(32700)));
  RunFrames(3);
  EXPECT_LT(Peak(), 20000);
  RunSeconds(0.5);
  EXPECT_EQ(Peak(), 30000);
}

TEST_F(AudioChannelTest, ADamagedFileIsReportedAndStaysSilent) {
  const auto sound = std::make_shared<Sound>();
  sound->ogg = "OggS, and then nothing that a decoder could use";
  AudioChannel channel;
  channel.Play(sound);
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_EQ(TakeReports().size(), 1u);
}

// A worker decodes a long tune while the frames go on, and without a sound card they wait for it,
// so that it sounds just as it does once decoded. A damaged one is reported when the worker fails.
TEST_F(AudioChannelTest, ALongTuneDecodedByAWorkerSoundsAsItDoesOnceDecoded) {
  const SoundPtr tune = Resources().LoadSound("AB/Sound/Bgm/bgm2");
  const auto listen = [&] {
    AudioChannel channel;
    channel.Play(tune);
    EXPECT_TRUE(channel.IsPlaying());
    return Listen(20);
  };
  const Samples decodedByAWorker = listen();
  ASSERT_TRUE(!tune->tune.expired() && tune->tune.lock()->IsReady());
  EXPECT_EQ(decodedByAWorker, listen());
  // Two silent recordings would be equal too, so a loud sample is needed.
  EXPECT_THAT(decodedByAWorker, testing::Contains(testing::Gt(1000)));

  const auto damaged = std::make_shared<Sound>();
  damaged->ogg = "OggS" + std::string(200'000, 'x');
  AudioChannel channel;
  channel.Play(damaged);
  RunFrames(3);
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_EQ(TakeReports().size(), 1u);
}

// Only the tunes started last keep their samples once nothing plays them; an older one is decoded
// afresh when it comes back, and sounds the same.
TEST_F(AudioChannelTest, OnlyTheLastTwoTunesStartedStayDecoded) {
  const SoundPtr first = Resources().LoadSound("AB/Sound/Bgm/bgm2");
  const SoundPtr second = Resources().LoadSound("AB/Sound/Bgm/bgm3");
  const SoundPtr third = Resources().LoadSound("AB/Sound/Bgm/bgm4");
  AudioChannel channel;
  channel.Play(first);
  const Samples firstTime = Listen(5);
  channel.Play(second);
  RunFrames();
  EXPECT_FALSE(first->tune.expired());
  channel.Play(third);
  RunFrames();
  EXPECT_TRUE(first->tune.expired());
  EXPECT_FALSE(second->tune.expired());

  channel.Play(first);
  EXPECT_EQ(Listen(5), firstTime);
}

TEST_F(AudioChannelTest, ASoundCardSetsThePaceAndWithoutOneTheFramesDo) {
  for (const std::string driver : {"dummy", "none-such"}) {
    SCOPED_TRACE(driver);
    // The variable has to be set before the engine that opens the audio device is built.
    const ScopedVariable audioDriver("SDL_AUDIODRIVER", driver);
    engine_.reset();
    engine_.emplace(EngineOptions{.headless = false});
    AudioMixer::Shared()->StartRecording();
    AudioChannel channel;
    channel.Play(Resources().LoadSound("Se/tap"));
    for (int waits = 0; channel.IsPlaying() && waits < 1000; ++waits) {
      if (driver != "dummy") RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_THAT(AudioMixer::Shared()->TakeRecording(), testing::Contains(testing::Gt(1000)));
  }
}
