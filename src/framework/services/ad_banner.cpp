// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/ad_banner.h"

#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/define.h"
#include "platform/device/device_info.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"

namespace {

// Drives the device's banner from two flags: isActive tells whether the last load succeeded, and
// isShow whether callers want the banner. The load handlers keep a cycle going, in which success
// schedules the next load and failure retries at once. Update places the banner in each frame
// according to scene, dialogs and flags. Hiding means giving it a zero size.
constexpr int kWidthDp = 320;
constexpr int kHeightDp = 50;
constexpr float kBaseDpi = 160;
constexpr float kRiseInHeights = 1.38f;
constexpr float kRefreshSeconds = 60;
constexpr float kShowSeconds = 30;
constexpr int kMostReloads = 10;
constexpr char kHide[] = "HideBanner";

bool IsLobbyCovered() {
  const DialogManager& dialogs = DialogManager::Instance();
  // Tested first, so the profile dialog leaves the banner visible even with other dialogs open or
  // during the tutorial.
  if (dialogs.GetDialog("MyProfileDlg")) return false;
  return dialogs.GetDialogCount() > 0 ||
         UserInfoManager::Instance().TutorialStep < Define::Constants::TUTORIAL_END_STEP;
}

}  // namespace

// The first scene can be loaded again, and the banner that it brought first stays.
void AdBanner::OnCreate() {
  if (Scene::FindFirst<AdBanner>() != this) return Owner().DestroyImmediately();
  Owner().KeepAcrossScenes();
}

void AdBanner::Start() {
  device::Banner& banner = device::Banner::Get();
  banner.onLoaded = WhileAlive(&AdBanner::HandleLoadFinish);
  banner.onLoadFailed = WhileAlive(&AdBanner::HandleLoadError);
  banner.onStarted = [] { CLog::Log("The banner has started"); };
  banner.onFinished = [] { CLog::Log("The banner has finished"); };
  banner.onPlayFailed = [](const device::AdError& error) { CLog::Log(error.message); };
  banner.onClicked = [] { CLog::Log("The banner was clicked"); };
  AutoRefreshLoad();
}

void AdBanner::AutoRefreshLoad() {
  device::Banner::Get().Load();
}

void AdBanner::HandleLoadFinish() {
  CLog::Log("The banner is loaded");
  isActive = true;
  mLoadRetryCount = 0;
  // Keeps the last size, so a load that ends while the banner is hidden leaves it at zero size.
  SetupView(size_);
  device::Banner::Get().Show();
  CallAfter(kRefreshSeconds, "AutoRefreshLoad", [this] { AutoRefreshLoad(); });
}

void AdBanner::HandleLoadError(const device::AdError& error) {
  CLog::Log(fmt::format("The banner could not be loaded: {} {}", error.code, error.message));
  isActive = false;
  // The first failure sees 0 and the tenth sees 9, so ten reloads follow. The count starts again
  // only after a success.
  if (mLoadRetryCount++ < kMostReloads) AutoRefreshLoad();
}

void AdBanner::ShowBanner() {
  // Cancels the pending hide by its name and leaves the refresh call running.
  CancelTimedCalls(kHide);
  isShow = true;
}

void AdBanner::CountDownShowBannerTime() {
  CallAfter(kShowSeconds, kHide, [this] { HideBanner(); });
}

void AdBanner::HideBanner() {
  CancelTimedCalls();
  isShow = false;
  SetupView(Vec2(0));
}

void AdBanner::Update() {
  const bool inLobby =
      SceneManager::Instance().GetCurrentSceneIndex() == Define::SceneIndex::LOBBY_SCENE;
  // In the lobby with isShow off, neither branch runs, because HideBanner has already set the size
  // to zero.
  if (!inLobby || (isShow && IsLobbyCovered())) {
    SetupView(Vec2(0));
  } else if (isShow && isActive) {
    SetupView(Vec2(convertDpToPx(kWidthDp), convertDpToPx(kHeightDp)));
  }
}

void AdBanner::SetupView(Vec2 size) {
  size_ = size;
  const Vec2 screen = Screen::Size();
  // On a 1080 by 1920 screen, a 640 by 100 banner goes to x 220 and y 1782. Its lower edge is at
  // 1882, which leaves 0.38 of its height free below.
  device::Banner::Get().Place(
      {(screen.x - size.x) * 0.5f, screen.y - size.y * kRiseInHeights, size.x, size.y});
}

int AdBanner::convertDpToPx(int size) {
  // At 320 dpi, 50 dp become 100 pixels. Any fraction is cut off.
  return static_cast<int>(device::Dpi() / kBaseDpi * static_cast<float>(size));
}

REGISTER_COMPONENT(AdBanner);
