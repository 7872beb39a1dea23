// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/engine/asset.h"

// The samples of a sound. A worker decodes a long tune while the game goes on; nothing reads the
// samples until they are ready, and then they never change.
struct DecodedSound {
  bool IsReady() const { return ready.load(std::memory_order_acquire); }
  void WaitUntilReady() const;
  // Called once, by the worker.
  void Finish(std::vector<std::int16_t> decoded, std::string error);

  std::vector<std::int16_t> samples;
  std::string error;  // why the samples are missing
  std::atomic<bool> ready{true};
  mutable std::mutex mutex;
  mutable std::condition_variable finished;
};

// What the mixer knows of one channel.
struct AudioVoice {
  std::shared_ptr<const DecodedSound> sound;  // none while it is not playing
  std::size_t nextSample = 0;
  // Samples that went by unheard while a worker decoded the sound, without a sound card.
  std::size_t owed = 0;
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
  // Waits for the tunes that workers are decoding.
  ~AudioMixer();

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
  // Holds on to the samples of the tunes started last.
  std::shared_ptr<const DecodedSound> Keep(std::shared_ptr<const DecodedSound> tune);
  void ReportFailedTunes();
  // Without a sound card, waits for the voice's sound and moves it on by what it owes, so that its
  // place is the same as if the sound had been decoded at once. The caller holds the mutex.
  void Settle(AudioVoice& voice);
  void Mix(std::span<std::int16_t> output);
  void Limit(std::span<std::int16_t> output);

  std::mutex mutex_;  // guards the voices and all else that Mix touches
  std::vector<AudioVoice*> voices_;
  // Tunes that workers decode, with their names; only the game's loop touches this.
  std::vector<std::pair<std::string, std::shared_ptr<const DecodedSound>>> decoding_;
  std::vector<std::shared_ptr<const DecodedSound>> keptTunes_;  // the newest first
  std::vector<float> sum_;
  std::vector<std::int16_t> recording_;
  float limiterGain_ = 1;
  double framesOwed_ = 0;
  bool paused_ = false;
  bool isRecording_ = false;
  AudioDevice device_;  // last, so that its thread runs only while the rest exists
};
