// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/video_manager.h"

#include "framework/dialogs/dialog_manager.h"
#include "framework/player/mission_record_manager.h"
#include "network/client/network_setting.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"

namespace {

// Runs one video request at a time, from loading to reward or failure. PlayVideo stores the two
// callbacks, puts up the waiting view and starts the load; the handlers set in OnAwake then follow
// the video's events. The finish and load-failure handlers leave their outcome in isFinish and
// isLoad, and the next Update acts on it by running the reward or showing the dialog. Closing
// without a finish fails the request at once through Abandon.
constexpr Vec3 kViewPosition{0, 0, -100};

}  // namespace

void VideoManager::OnAwake() {
  Owner().KeepAcrossScenes();

  device::RewardedVideo& video = device::RewardedVideo::Get();
  video.onLoaded = WhileAlive(&VideoManager::HandlePrepareSuccess);
  video.onLoadFailed = WhileAlive(&VideoManager::HandlePrepareFailure);
  video.onStarted = WhileAlive(&VideoManager::HandleStartPlaying);
  video.onFinished = WhileAlive(&VideoManager::HandleFinishPlaying);
  video.onPlayFailed = WhileAlive(&VideoManager::HandleFailedPlaying);
  video.onClosed = WhileAlive(&VideoManager::HandleCloseAd);
}

void VideoManager::PlayVideo(std::function<void()> callback, std::function<void()> onFailed) {
  // Fails a request that is still open before its callbacks are overwritten.
  Abandon();
  callback_ = std::move(callback);
  onFailed_ = std::move(onFailed);
  if (!rewardObj) {
    CLog::Log("There is no rewarded-video object");
    return Abandon();
  }
  isFinish = false;
  Loading();
}

void VideoManager::Loading() {
  Waiting();
  device::RewardedVideo::Get().Load();
}

void VideoManager::Waiting() {
  const TemplatePtr& view = NetworkSetting::Instance()->connectionView_;
  if (!viewObject_ && view) viewObject_ = InstantiateAt(view, kViewPosition, Owner());
}

void VideoManager::EndWaiting() {
  if (viewObject_) std::exchange(viewObject_, nullptr)->Destroy();
}

void VideoManager::Abandon() {
  callback_ = {};
  // Both fields are emptied before the call, so tell may itself request another video without its
  // callbacks being lost.
  if (const auto tell = std::exchange(onFailed_, {})) tell();
}

void VideoManager::Update() {
  if (std::exchange(isFinish, false)) {
    // Emptied before the reward runs, so that a request made by the reward keeps its own onFailed.
    onFailed_ = {};
    if (const auto reward = std::exchange(callback_, {})) reward();
  }
  // False only after a failed preparation; setting it back to true makes the dialog appear once.
  if (!std::exchange(isLoad, true)) {
    DialogManager::Instance().AddDialog("DefaultOk", Define::StringMessage::NOT_FOUND_VIDEO, {},
                                        Dialog::BLACK_MASK);
    Abandon();
  }
}

void VideoManager::HandlePrepareSuccess() {
  CLog::Log("The video is prepared");
  device::RewardedVideo& video = device::RewardedVideo::Get();
  if (!video.IsLoaded()) return;
  isLoad = true;
  video.Play();
}

void VideoManager::HandlePrepareFailure(const device::AdError& error) {
  CLog::Log(fmt::format("The video could not be prepared: {} {}", error.code, error.message));
  isLoad = false;
  EndWaiting();
}

void VideoManager::HandleStartPlaying() {
  CLog::Log("The video has started");
  rewardObj->SetActive(true);
}

void VideoManager::HandleFinishPlaying() {
  CLog::Log("The video has finished");
  EndWaiting();
  isFinish = true;
  MissionRecordManager::Instance().OnMovieIncrease();
}

void VideoManager::HandleFailedPlaying(const device::AdError& error) {
  CLog::Log(fmt::format("The video could not be played: {} {}", error.code, error.message));
  HandleCloseAd();
}

void VideoManager::HandleCloseAd() {
  CLog::Log("The video was closed");
  EndWaiting();
  rewardObj->SetActive(false);
  // Skipped after a finish that Update has not yet handled, which would otherwise lose its reward
  // and be reported as a failure.
  if (!isFinish) Abandon();
}

void VideoManager::Bind(Binder& bind) {
  BIND_FIELD(rewardObj);
}

REGISTER_COMPONENT(VideoManager);
