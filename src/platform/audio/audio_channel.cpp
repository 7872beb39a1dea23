// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/audio_channel.h"

#include <algorithm>

#include "platform/audio/audio_mixer.h"
#include "platform/engine/report.h"
#include "platform/engine/sound.h"

// Registers a voice with the run's shared mixer and steers it from the game's side. The mixer
// holds only a raw pointer to the voice, so the destructor takes it off the list before it is
// freed. Voice fields are touched only under the mixer's mutex, since a sound card mixes on its
// own thread.
AudioChannel::AudioChannel()
    : mixer_(AudioMixer::Shared()), voice_(std::make_unique<AudioVoice>()) {
  const std::scoped_lock lock(mixer_->mutex_);
  mixer_->voices_.push_back(voice_.get());
}

AudioChannel::~AudioChannel() {
  const std::scoped_lock lock(mixer_->mutex_);
  std::erase(mixer_->voices_, voice_.get());
}

void AudioChannel::Play(SoundPtr clip) {
  clip_ = std::move(clip);
  std::shared_ptr<const DecodedSound> decoded;
  // Decoded before the lock is taken, so mixing goes on meanwhile. After a failure `decoded` is
  // still null, which silences the channel below.
  if (clip_) Guarded(clip_->name, [&] { decoded = mixer_->Decode(*clip_); });

  const std::scoped_lock lock(mixer_->mutex_);
  voice_->sound = std::move(decoded);
  voice_->nextSample = 0;
  voice_->owed = 0;
}

void AudioChannel::Stop() {
  const std::scoped_lock lock(mixer_->mutex_);
  voice_->sound.reset();
  voice_->nextSample = 0;
  voice_->owed = 0;
}

bool AudioChannel::IsPlaying() const {
  const std::scoped_lock lock(mixer_->mutex_);
  mixer_->Settle(*voice_);
  return voice_->sound != nullptr;
}

float AudioChannel::Position() const {
  const std::scoped_lock lock(mixer_->mutex_);
  mixer_->Settle(*voice_);
  // Samples of both sides are counted: 88200 / (44100 * 2) is 1 second.
  return static_cast<float>(voice_->nextSample) / (kAudioFramesPerSecond * kSamplesPerAudioFrame);
}

void AudioChannel::SetLoop(bool loops) {
  const std::scoped_lock lock(mixer_->mutex_);
  // Samples still owed went by under the old setting, so they are used up before it changes.
  mixer_->Settle(*voice_);
  voice_->loops = loops;
}

void AudioChannel::SetVolume(float volume) {
  const std::scoped_lock lock(mixer_->mutex_);
  voice_->volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioChannel::SetMute(bool muted) {
  const std::scoped_lock lock(mixer_->mutex_);
  voice_->muted = muted;
}
