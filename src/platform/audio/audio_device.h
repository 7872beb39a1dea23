// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

// All audio is 16-bit stereo at this rate. A frame is one left and one right sample.
inline constexpr int kAudioFramesPerSecond = 44100;
inline constexpr int kSamplesPerAudioFrame = 2;

// The sound card and the decoder. Without a sound card it still decodes.
class AudioDevice {
 public:
  using Fill = std::function<void(std::span<std::int16_t> samples)>;

  // The sound card calls `fill` on its own thread. With an empty one no sound card is opened.
  explicit AudioDevice(Fill fill);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  bool HasSoundCard() const { return hasSoundCard_; }
  // Throws when the file is damaged.
  std::vector<std::int16_t> Decode(std::string_view ogg) const;

 private:
  Fill fill_;
  bool hasSoundCard_ = false;
};
