// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/device/ads.h"

#include "platform/device/later.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"
#include "platform/engine/system.h"
#include "platform/web/network.h"

namespace device {
namespace {

// Moves the banner and the video through loading and playing, and raises their events through
// Later, so that handlers run after the call that caused them has returned. Load settles loaded_,
// BeginPlaying tests it for both, and the video then counts its time in Advance, which the
// animation phase drives.
enum AdErrorCode { kNoAd = 1, kNotLoaded = 2 };

void AdvanceRewardedVideo() {
  RewardedVideo::Get().Advance(Time::RealDelta());
}

REGISTER_SYSTEM(Phase::kAnimation, AdvanceRewardedVideo);

}  // namespace

void Ad::Load() {
  // The outcome is settled now, but loaded_ keeps its old value until the answer is delivered.
  const bool fails = loadsToFail_ > 0 || !Network::Get().IsReachable();
  if (loadsToFail_ > 0) --loadsToFail_;
  Later([this, fails] {
    loaded_ = !fails;
    if (fails) return Raise(onLoadFailed, AdError{kNoAd, "no advertisement could be loaded"});
    Raise(onLoaded);
  });
}

bool Ad::BeginPlaying() {
  if (loaded_) {
    Later([this] { Raise(onStarted); });
  } else {
    Later([this] { Raise(onPlayFailed, AdError{kNotLoaded, "nothing is loaded"}); });
  }
  return loaded_;
}

Banner& Banner::Get() {
  return PerRun<Banner>();
}

void Banner::Show() {
  if (!BeginPlaying()) return;
  ++shownCount_;
  // A still picture has played once it is up.
  Later([this] { Raise(onFinished); });
}

void Banner::Click() {
  if (IsVisible()) Later([this] { Raise(onClicked); });
}

RewardedVideo& RewardedVideo::Get() {
  return PerRun<RewardedVideo>();
}

void RewardedVideo::Play() {
  if (playing_ || !BeginPlaying()) return;
  loaded_ = false;
  playing_ = true;
  watchedSeconds_ = 0;
}

void RewardedVideo::Close() {
  // The exchange makes a second Close silent, so one showing raises onClosed once.
  if (std::exchange(playing_, false)) Later([this] { Raise(onClosed); });
}

void RewardedVideo::Advance(float realSeconds) {
  if (!playing_ || Engine::Get().IsPaused()) return;
  // The first frame after a pause is as long as the pause was.
  constexpr float kLongestFrame = 0.25f;
  // A frame of 3 seconds counts as 0.25, so a pause cannot play the film to its end.
  watchedSeconds_ += std::min(realSeconds, kLongestFrame);
  if (watchedSeconds_ < kSeconds) return;
  // Queued before Close queues its own event, which puts onFinished ahead of onClosed.
  Later([this] { Raise(onFinished); });
  Close();
}

}  // namespace device
