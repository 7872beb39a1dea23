// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The banner and the rewarded video, without their looks: a view watches these and draws what they
// say. Both show the game's own content. A load is answered on the next frame, and fails while the
// network cannot be reached or a test has said so.

#include <functional>
#include <string>

#include "platform/engine/math.h"

namespace device {

struct AdError {
  int code = 0;
  std::string message;
};

// What the banner and the video share: loading.
class Ad {
 public:
  void Load();
  bool IsLoaded() const { return loaded_; }
  // For tests.
  void FailNextLoads(int count) { loadsToFail_ = count; }

  std::function<void()> onLoaded;
  std::function<void(const AdError&)> onLoadFailed;
  std::function<void()> onStarted;
  std::function<void()> onFinished;
  std::function<void(const AdError&)> onPlayFailed;

 protected:
  // Raises onStarted, or onPlayFailed when nothing is loaded, and says which.
  bool BeginPlaying();

  bool loaded_ = false;

 private:
  int loadsToFail_ = 0;
};

// A strip that shows one loaded advertisement until the next is shown.
class Banner : public Ad {
 public:
  static Banner& Get();

  void Show();
  // In screen pixels from the top left. An empty area hides the banner.
  void Place(Rect area) { area_ = area; }

  Rect Area() const { return area_; }
  bool IsVisible() const { return shownCount_ > 0 && !area_.IsEmpty(); }
  // How many have been shown, so that the view can take turns with its pictures.
  int ShownCount() const { return shownCount_; }
  void Click();

  std::function<void()> onClicked;

 private:
  Rect area_;
  int shownCount_ = 0;
};

// A few seconds of film. Watched to the end it raises onFinished and then onClosed; closed early,
// only onClosed. Each load is good for one showing.
class RewardedVideo : public Ad {
 public:
  static constexpr float kSeconds = 5;

  static RewardedVideo& Get();

  void Play();
  void Close();

  bool IsPlaying() const { return playing_; }
  float WatchedSeconds() const { return watchedSeconds_; }
  // Runs once a frame. Time in the background does not count.
  void Advance(float realSeconds);

  std::function<void()> onClosed;

 private:
  bool playing_ = false;
  float watchedSeconds_ = 0;
};

}  // namespace device
