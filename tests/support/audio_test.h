// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

#include "platform/audio/audio_mixer.h"
#include "platform/engine/sound.h"
#include "support/engine_test.h"

// An engine test that listens to the mixed output.
class AudioTest : public EngineTest {
 protected:
  using Samples = std::vector<std::int16_t>;

  AudioTest() { AudioMixer::Shared()->StartRecording(); }

  // A sound whose samples all have one value, so that the output tells which sounds are in it.
  static SoundPtr Steady(std::int16_t value, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * kAudioFramesPerSecond);
    const auto sound = std::make_shared<Sound>();
    sound->decoded = std::make_shared<DecodedSound>(Samples(frames * kSamplesPerAudioFrame, value));
    return sound;
  }

  // The output of the next frames.
  Samples Listen(int frames) {
    AudioMixer::Shared()->TakeRecording();
    RunFrames(frames);
    return AudioMixer::Shared()->TakeRecording();
  }

  int Peak(int frames = 1) { return std::ranges::max(Listen(frames)); }
};
