// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/ad_banner.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/define.h"
#include "platform/device/ads.h"
#include "platform/engine/clog.h"
#include "platform/engine/resources.h"
#include "support/player_test.h"

namespace {

// Checks how often the ad banner retries a failed load and when it may be seen. The fixture counts
// failures from the log, so its listener is in place before PutUp creates the banner; the tests
// then change scene and dialogs and ask the device's banner whether it is visible.
class Banners : public PlayerTest {
 protected:
  Banners() {
    CLog::Listen([this](std::string_view line, auto) { failures_ += line.starts_with(kFailed); });
  }
  // The engine logs on after this fixture has gone.
  ~Banners() override { CLog::Listen({}); }

  void PutUp() {
    Instantiate(Resources().LoadTemplate("Common/Banner"));
    Play("wait 1");
  }

  static constexpr std::string_view kFailed = "The banner could not be loaded";
  int failures_ = 0;
};

TEST_F(Banners, TenFailedLoadsInARowAreRetriedAndTheEleventhNot) {
  // More failures than the banner will try, so its own limit ends the row: one first load and ten
  // retries make 11.
  device::Banner::Get().FailNextLoads(20);
  PutUp();
  Play("wait 5");
  EXPECT_EQ(failures_, 11);
  EXPECT_FALSE(device::Banner::Get().IsVisible());
}

TEST_F(Banners, TheLobbyShowsItUnlessADialogOtherThanTheProfileCoversIt) {
  PutUp();
  EXPECT_FALSE(device::Banner::Get().IsVisible()) << "only the lobby shows it";

  SceneManager::Instance().LoadScene(Define::SceneIndex::LOBBY_SCENE, false);
  Play("until scene Lobby\n wait 2");
  DialogManager& dialogs = DialogManager::Instance();
  // With the dialogs closed, it is the home screen alone that hides the banner.
  dialogs.CloseAll(false);
  Play("wait 1");
  EXPECT_FALSE(device::Banner::Get().IsVisible()) << "the home screen hides it";

  // As the world map does.
  const Ref<AdBanner> banner = Scene::FindFirst<AdBanner>();
  banner->ShowBanner();
  // Starts the countdown that takes the banner down again by the end of this test.
  banner->CountDownShowBannerTime();
  Play("wait 1");
  EXPECT_TRUE(device::Banner::Get().IsVisible());

  dialogs.AddDialog("DefaultOk", std::string("…"));
  Play("wait 1");
  EXPECT_FALSE(device::Banner::Get().IsVisible());
  // Nothing here closes DefaultOk first, so the dialog opened last decides.
  dialogs.AddDialog("MyProfileDlg", {}, {}, Dialog::BLACK_MASK);
  Play("wait 1");
  EXPECT_TRUE(device::Banner::Get().IsVisible());
  EXPECT_EQ(device::Banner::Get().Area().width, AdBanner::convertDpToPx(320));
  Play("wait 30");
  EXPECT_FALSE(device::Banner::Get().IsVisible());
}

}  // namespace
