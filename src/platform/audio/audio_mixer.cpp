// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"
#include "platform/engine/report.h"
#include "platform/engine/sound.h"
#include "platform/engine/system.h"
#include "platform/engine/workers.h"

namespace {

// A shorter file decodes in a few milliseconds, and a damaged one is reported as it is played.
constexpr size_t kLeastBytesDecodedByAWorker = 128 * 1024;
// Going back and forth between two scenes finds both their tunes decoded.
constexpr size_t kTunesKept = 2;
constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
constexpr float kLimiterRecoverySeconds = 0.5f;
constexpr float kLimiterRecoveryPerSample =
    1 / (kLimiterRecoverySeconds * kAudioFramesPerSecond * kSamplesPerAudioFrame);

struct MixerOfRun {
  std::shared_ptr<AudioMixer> mixer;
};

void AdvanceAudio() {
  if (const auto& mixer = PerRun<MixerOfRun>().mixer) mixer->Advance(Time::RealDelta());
}
REGISTER_SYSTEM(Phase::kLayout, AdvanceAudio);

// Moves the voice on by that many samples, and shows each stretch that it passes to `use`.
template <class Use>
void Consume(AudioVoice& voice, std::size_t count, Use use) {
  for (std::size_t done = 0; voice.sound && done < count;) {
    const auto rest = std::span(voice.sound->samples).subspan(voice.nextSample);
    const auto stretch = rest.first(std::min(rest.size(), count - done));
    use(stretch, done);
    done += stretch.size();
    voice.nextSample += stretch.size();
    if (stretch.size() < rest.size()) return;

    voice.nextSample = 0;
    if (!voice.loops || rest.empty()) voice.sound.reset();
  }
}

bool IsPending(const AudioVoice& voice) {
  return voice.sound && !voice.sound->IsReady();
}

void AddVoice(AudioVoice& voice, std::span<float> sum) {
  const float gain = voice.muted ? 0 : voice.volume;
  Consume(voice, sum.size(), [&](std::span<const std::int16_t> stretch, std::size_t at) {
    for (std::size_t i = 0; i < stretch.size(); ++i) sum[at + i] += stretch[i] * gain;
  });
}

}  // namespace

const std::shared_ptr<AudioMixer>& AudioMixer::Shared() {
  auto& mixer = PerRun<MixerOfRun>().mixer;
  if (!mixer) mixer = std::make_shared<AudioMixer>(!Engine::Get().Options().headless);
  return mixer;
}

void DecodedSound::WaitUntilReady() const {
  std::unique_lock lock(mutex);
  finished.wait(lock, [this] { return IsReady(); });
}

void DecodedSound::Finish(std::vector<std::int16_t> decoded, std::string why) {
  const std::scoped_lock lock(mutex);
  samples = std::move(decoded);
  error = std::move(why);
  ready.store(true, std::memory_order_release);
  finished.notify_all();
}

AudioMixer::AudioMixer(bool wantsSoundCard)
    : device_(wantsSoundCard ? AudioDevice::Fill([this](auto output) { Mix(output); }) : nullptr) {}

AudioMixer::~AudioMixer() {
  for (const auto& [name, decoded] : decoding_) decoded->WaitUntilReady();
}

void AudioMixer::SetPaused(bool paused) {
  const std::scoped_lock lock(mutex_);
  paused_ = paused;
}

void AudioMixer::Advance(double seconds) {
  ReportFailedTunes();
  if (device_.HasSoundCard()) return;
  framesOwed_ += seconds * kAudioFramesPerSecond;
  const double frames = std::floor(framesOwed_);
  framesOwed_ -= frames;
  const auto count = static_cast<std::size_t>(frames) * kSamplesPerAudioFrame;

  if (isRecording_) {
    std::vector<std::int16_t> output(count);
    Mix(output);
  } else if (!paused_) {
    // Nobody hears it, so only the places move, and a tune still being decoded owes them.
    for (AudioVoice* voice : voices_) {
      if (IsPending(*voice)) {
        voice->owed += count;
      } else {
        Consume(*voice, std::exchange(voice->owed, 0) + count, [](auto, auto) {});
      }
    }
  }
}

void AudioMixer::StartRecording() {
  const std::scoped_lock lock(mutex_);
  isRecording_ = true;
}

std::vector<std::int16_t> AudioMixer::TakeRecording() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(recording_, {});
}

std::shared_ptr<const DecodedSound> AudioMixer::Decode(Sound& sound) {
  if (sound.decoded) return sound.decoded;
  if (auto tune = sound.tune.lock()) return Keep(std::move(tune));
  if (sound.ogg.size() < kLeastBytesDecodedByAWorker) {
    sound.decoded = std::make_shared<DecodedSound>();
    sound.decoded->samples = device_.Decode(sound.ogg);
    return sound.decoded;
  }
  const auto tune = std::make_shared<DecodedSound>();
  tune->ready = false;
  sound.tune = tune;
  decoding_.emplace_back(sound.name, tune);
  workers::PostAhead([this, tune, ogg = sound.ogg] {
    try {
      tune->Finish(device_.Decode(ogg), "");
    } catch (const std::runtime_error& failure) {
      tune->Finish({}, failure.what());
    }
  });
  return Keep(tune);
}

std::shared_ptr<const DecodedSound> AudioMixer::Keep(std::shared_ptr<const DecodedSound> tune) {
  std::erase(keptTunes_, tune);
  keptTunes_.insert(keptTunes_.begin(), tune);
  if (keptTunes_.size() > kTunesKept) keptTunes_.pop_back();
  return tune;
}

void AudioMixer::Settle(AudioVoice& voice) {
  if (device_.HasSoundCard()) return;
  if (IsPending(voice)) voice.sound->WaitUntilReady();
  Consume(voice, std::exchange(voice.owed, 0), [](auto, auto) {});
}

void AudioMixer::ReportFailedTunes() {
  std::erase_if(decoding_, [](const auto& each) {
    const auto& [name, decoded] = each;
    if (!decoded->IsReady()) return false;
    if (!decoded->error.empty()) Guarded(name, [&] { throw std::runtime_error(decoded->error); });
    return true;
  });
}

void AudioMixer::Mix(std::span<std::int16_t> output) {
  const std::scoped_lock lock(mutex_);
  sum_.assign(output.size(), 0);
  if (!paused_) {
    // With a sound card, a tune starts once it is decoded; without, the output must be the same
    // on every run, so it waits.
    for (AudioVoice* voice : voices_) {
      if (!device_.HasSoundCard()) Settle(*voice);
      if (!IsPending(*voice)) AddVoice(*voice, sum_);
    }
  }
  Limit(output);
  if (isRecording_) recording_.insert(recording_.end(), output.begin(), output.end());
}

// A crowded battle adds up to more than full scale. Turning everything down at once and slowly up
// again is far less audible than cutting the peaks off.
void AudioMixer::Limit(std::span<std::int16_t> output) {
  for (std::size_t i = 0; i < output.size(); ++i) {
    const float allowed = kFullScale / std::max(std::abs(sum_[i]), kFullScale);
    limiterGain_ = std::min(limiterGain_ + kLimiterRecoveryPerSample, allowed);
    output[i] = static_cast<std::int16_t>(sum_[i] * limiterGain_);
  }
}
