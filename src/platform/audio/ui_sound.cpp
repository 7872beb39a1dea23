// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/ui_sound.h"

#include <array>

#include "platform/audio/audio_channel.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"

namespace {

// Plays interface sounds on a small ring of channels kept for the run, scaled by a volume of their
// own. A fifth sound takes the first channel again and cuts off whatever still plays there.
constexpr std::size_t kChannelCount = 4;

// The channels take turns, so quick taps do not cut one another off.
struct UiSoundChannels {
  std::array<AudioChannel, kChannelCount> channels;
  std::size_t next = 0;
  float volume = 1;
};

}  // namespace

void UiSound::Play(const SoundPtr& clip, float volume) {
  auto& state = PerRun<UiSoundChannels>();
  if (!clip || state.volume <= 0) return;
  AudioChannel& channel = state.channels[state.next];
  state.next = (state.next + 1) % kChannelCount;
  // SetVolume() of the channel clamps the product to 0 to 1. Setting it before Play() keeps the
  // new clip from starting at the previous sound's volume.
  channel.SetVolume(state.volume * volume);
  channel.Play(clip);
}

void UiSound::PlayTap() {
  Play(Resources().LoadSound("Se/tap"));
}

float UiSound::Volume() {
  return PerRun<UiSoundChannels>().volume;
}

void UiSound::SetVolume(float volume) {
  PerRun<UiSoundChannels>().volume = volume;
}
