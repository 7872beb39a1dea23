// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace {

constexpr int kBufferFrames = 1024;

// SDL_mixer readies its decoder on the first decode after the device opens, with no lock of its
// own, and then decodes under the device's lock. One decode at a time is therefore safe and costs
// no time that the lock did not already cost.
std::mutex decoding;

bool Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  constexpr int kNoFormatChanges = 0;
  const int result = Mix_OpenAudioDevice(kAudioFramesPerSecond, AUDIO_S16SYS, kSamplesPerAudioFrame,
                                         kBufferFrames, nullptr, kNoFormatChanges);
  if (result != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return result == 0;
}

// SDL_mixer decodes only while some device is open.
bool OpenSilent() {
  // A program without a window reads no events, so SDL must not turn its signals into events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const bool opened = Open();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return opened;
}

void CallFill(void* fill, Uint8* bytes, int size) {
  const std::span samples(reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t));
  (*static_cast<AudioDevice::Fill*>(fill))(samples);
}

}  // namespace

AudioDevice::AudioDevice(Fill fill) : fill_(std::move(fill)) {
  hasSoundCard_ = fill_ && Open();
  if (hasSoundCard_) {
    Mix_HookMusic(CallFill, &fill_);
  } else if (!OpenSilent()) {
    throw std::runtime_error(std::string("cannot start the audio: ") + SDL_GetError());
  }
}

AudioDevice::~AudioDevice() {
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::int16_t> AudioDevice::Decode(std::string_view ogg) const {
  const std::scoped_lock lock(decoding);
  SDL_RWops* file = SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size()));
  const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV_RW(file, SDL_TRUE),
                                                               Mix_FreeChunk);
  if (!chunk) throw std::runtime_error(std::string("cannot decode the sound: ") + Mix_GetError());
  const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
  return {samples, samples + chunk->alen / sizeof(std::int16_t)};
}
