// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/device/ads.h"
#include "platform/engine/singleton.h"

// Plays one rewarded video on request.
class VideoManager : public Singleton<VideoManager> {
 public:
  // Exactly one of the two runs: `callback` once the video has been watched to its end, `onFailed`
  // when it could not be played, was closed early or gave way to another.
  void PlayVideo(std::function<void()> callback, std::function<void()> onFailed = {});
  void Bind(Binder& bind) override;

 private:
  void OnAwake() override;
  void Update() override;
  void Loading();
  void Waiting();
  void EndWaiting();
  void Abandon();

  void HandlePrepareSuccess();
  void HandlePrepareFailure(const device::AdError& error);
  void HandleStartPlaying();
  void HandleFinishPlaying();
  void HandleFailedPlaying(const device::AdError& error);
  void HandleCloseAd();

  Ref<SceneObject> rewardObj;  // shows the film
  Ref<SceneObject> viewObject_;
  std::function<void()> callback_;
  std::function<void()> onFailed_;
  bool isFinish = false;
  bool isLoad = true;
};
