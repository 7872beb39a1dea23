// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/engine/asset.h"

class AudioMixer;
struct AudioVoice;

// Plays one sound at a time, on real time whatever the time scale, until it is destroyed.
class AudioChannel {
 public:
  AudioChannel();
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;
  ~AudioChannel();

  // Starts the clip from its beginning. A damaged one is reported, and the channel falls silent.
  void Play(SoundPtr clip);
  void Stop();
  bool IsPlaying() const;
  // The clip that was started last, also after it has ended.
  const SoundPtr& Clip() const { return clip_; }
  // Seconds into the clip; 0 while it is not playing.
  float Position() const;

  void SetLoop(bool loops);
  // From 0 to 1.
  void SetVolume(float volume);
  // A muted channel plays on unheard.
  void SetMute(bool muted);

 private:
  std::shared_ptr<AudioMixer> mixer_;
  std::unique_ptr<AudioVoice> voice_;
  SoundPtr clip_;
};
