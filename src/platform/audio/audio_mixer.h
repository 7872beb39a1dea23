#pragma once

#include <memory>
#include <mutex>

#include "platform/audio/audio_device.h"
#include "platform/engine/asset.h"

struct DecodedSound {
  std::vector<std::int16_t> samples;
};

// What the mixer knows of one channel.
struct AudioVoice {
  std::shared_ptr<const DecodedSound> sound;  // none while it is not playing
  std::size_t nextSample = 0;
  float volume = 1;
  bool muted = false;
  bool loops = false;
};

// Adds the channels up. The sound card sets the pace; without one the frames' real time does, so
// that sounds last just as long, and a run on a virtual clock always gives the same output.
class AudioMixer {
 public:
  // The mixer of this run. Channels share it, so it lasts until the last of them has gone.
  static const std::shared_ptr<AudioMixer>& Shared();

  explicit AudioMixer(bool wantsSoundCard);

  // While paused the output is silent and every channel keeps its place.
  void SetPaused(bool paused);
  // Mixes that much, unless a sound card does.
  void Advance(double seconds);

  // Keeps the output from now on. TakeRecording gives what was mixed since it was last called.
  void StartRecording();
  std::vector<std::int16_t> TakeRecording();

 private:
  friend class AudioChannel;

  std::shared_ptr<const DecodedSound> Decode(Sound& sound);
  void Mix(std::span<std::int16_t> output);
  void Limit(std::span<std::int16_t> output);

  std::mutex mutex_;  // guards the voices and all else that Mix touches
  std::vector<AudioVoice*> voices_;
  std::vector<float> sum_;
  std::vector<std::int16_t> recording_;
  float limiterGain_ = 1;
  double framesOwed_ = 0;
  bool paused_ = false;
  bool isRecording_ = false;
  AudioDevice device_;  // last, so that its thread runs only while the rest exists
};
