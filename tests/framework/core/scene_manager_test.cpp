// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/scene_manager.h"

#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_buttons.h"
#include "framework/core/time_scale_controller.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/player_records.h"
#include "network/shared/string_message.h"
#include "platform/time/device_clock.h"
#include "rules/player/player_function.h"
#include "support/player_test.h"

namespace {

using enum Define::SceneIndex;

// Plays the server's part by refusing each request with the code held in PerRun<int>(), which a
// test has to set before it sends.
RuleTask Refuse(APIPlayerHeartReq, BackendService& service) {
  co_return service.Fail(PerRun<int>());
}

// Starts each test in a settled lobby with no dialog open, so that the history ends with the lobby
// and its buttons can be tapped.
class SceneChange : public PlayerTest {
 protected:
  SceneChange() {
    SceneManager::Instance().LoadScene(LOBBY_SCENE, false);
    Play("until scene Lobby\nwait 3");
    // Dialogs that the lobby opened by itself would lie over the buttons that the tests tap.
    DialogManager::Instance().CloseAll(false);
    GlobalSceneDataManager::Instance().isReachLobby = true;
  }
};

TEST_F(SceneChange, AFadeSwallowsTapsUntilItHasEnded) {
  SceneManager::Instance().LoadScene(TITLE_SCENE);
  Play("until scene Title");
  // The new scene is already there while the fade still runs. Without this check the mask steps
  // below could pass or fail for the wrong reason.
  ASSERT_TRUE(SceneManager::Instance().IsFading());
  Play("expect object SceneManager/Mask\nwait 0.5\nexpect not object SceneManager/Mask");
}

TEST_F(SceneChange, TheMaskLiesUnderEveryDialog) {
  // Switched on by hand, the mask stays for as long as the test needs, which a fade would not
  // allow.
  SceneManager::Instance().ActivateMask();
  for (const char* name : {"DefaultYesNo", "DefaultOk"}) {
    DialogManager::Instance().AddDialog(name, "?");
    // The mask must stop the lobby's button and yet let the dialog's own button through. DefaultOk
    // has only Ok to tap, while DefaultYesNo is answered with Yes.
    Play(fmt::format("wait 0.3\nexpect not tappable AreaButton\ntap {}/{}", name,
                     name == std::string("DefaultOk") ? "Ok" : "Yes"));
  }
  SceneManager::Instance().DeactivateMask();
  // The same button takes taps again, so it was the mask that held them back above.
  Play("wait 0.3\nexpect tappable AreaButton");
}

TEST_F(SceneChange, TheBackButtonReturnsAlongTheHistory) {
  // A reference, so it follows the manager's stack as scenes change, while the copy below keeps
  // the stack as it was.
  auto& history = GlobalSceneDataManager::Instance().previousSceneLevelStack;
  const std::vector<int> before = history;
  ASSERT_EQ(before.back(), static_cast<int>(LOBBY_SCENE));

  SceneManager::Instance().LoadScene(COMBINE_UNIT_SCENE);
  Play("until scene CombineUnitScene\nwait 1");
  EXPECT_EQ(history.back(), static_cast<int>(COMBINE_UNIT_SCENE));
  Play("tap Back\nuntil scene Lobby\nwait 1");
  // Comparing the whole stack also catches a return that adds the lobby a second time instead of
  // taking the last entry off.
  EXPECT_EQ(history, before);
}

TEST_F(SceneChange, AMoveButtonFiresOnceAndAChangeDuringAFadeIsDropped) {
  SceneManager& scenes = SceneManager::Instance();
  // The button is clicked by a direct call, because a tap would be stopped by the mask before it
  // reached the button a second time.
  const Ref<SceneMoveButton> button = Scene::Find("TeamButton")->Get<SceneMoveButton>();
  button->OnClick();
  Play("wait 0.1");
  button->OnClick();
  // A request moves prevSceneIndex_ even when its change is dropped, as the next one shows. Had
  // the second click reached LoadScene, this would already be TEAM_EDIT_SCENE.
  EXPECT_EQ(scenes.prevSceneIndex_, LOBBY_SCENE);

  scenes.LoadScene(GACHA_SHOP_SCENE);
  EXPECT_EQ(scenes.prevSceneIndex_, TEAM_EDIT_SCENE);
  // The fade ends in the scene asked for first; the shop requested in between is not loaded
  // afterwards.
  Play("expect object SceneManager/Mask\nuntil scene TeamEditScene\nwait 1");
  EXPECT_EQ(Scene::Name(), "TeamEditScene");
  EXPECT_EQ(scenes.GetCurrentSceneIndex(), TEAM_EDIT_SCENE);
}

// Dialogs take taps above the mask of a fade, so a player may answer one that sends him to the
// title while the game fades to another scene.
TEST_F(SceneChange, TheTitleAskedForDuringAFadeFollowsIt) {
  DialogManager::Instance().AddDialog("DefaultOk", Define::StringMessage::MOVE_TITLE_SCENE,
                                      NetworkProcesser::MoveTopMsgboxCallback);
  SceneManager::Instance().LoadScene(TEAM_EDIT_SCENE);
  Play("wait 0.2");
  // The answer has to fall inside the fade, or this would be an ordinary change of scene.
  ASSERT_TRUE(SceneManager::Instance().IsFading());
  // The steps run in order: the scene being faded to is reached first and the title only after it.
  // Other changes asked for during a fade are dropped, as the test above shows.
  Play("tap DefaultOk/Ok\nuntil scene TeamEditScene\nuntil scene Title");
}

TEST_F(SceneChange, AnEmptyHistoryLeadsToTheLobby) {
  GlobalSceneDataManager::Instance().previousSceneLevelStack.clear();
  EXPECT_EQ(GlobalSceneDataManager::Instance().GetPreviousSceneLevel(),
            static_cast<int>(LOBBY_SCENE));
}

TEST_F(SceneChange, ANewDayLeadsToATitleThatTakesTaps) {
  // 86400 seconds are one whole day, so the local date is no longer that of the last sign-in.
  Play("clock +86400");
  // Leaves time standing when the day's message comes. Both this dialog and its hold on time must
  // be gone once that message is answered.
  DialogManager::Instance().AddDialog("DefaultYesNo", "?", {}, Dialog::STOP_TIME_SCAIL);
  SceneManager::Instance().LoadScene(LOBBY_SCENE);
  Play("until tappable DefaultOk/Ok\nexpect scene Lobby\ntap DefaultOk/Ok\nwait 0.1");
  EXPECT_EQ(TimeScaleController::GetTimeScale(), 1);
  Play("expect not dialog DefaultYesNo\nuntil scene Title\nwait 3");
  // The signed-out title sends nothing when a stamina point comes back.
  UserInfoManager& user = UserInfoManager::Instance();
  user.Heart = 3;
  user.LeftHeartChargeSec = 1;
  // Three seconds run well past the one second left on the charge, so a point would have been due
  // in this time.
  Play("wait 3");
  EXPECT_EQ(user.Heart, 3);
  EXPECT_EQ(SceneManager::Instance().GetCurrentSceneIndex(), TITLE_SCENE);
  Play("keep-tapping ConfirmTermsDlg/YES touchtoNextScene until scene EntryScene");
}

TEST_F(SceneChange, OnlyAnotherLocalDateOfTheLastSignInStopsAChange) {
  // Local midnight of today. The cases are offsets from it, and so hit the edges of the day at
  // whatever hour the test runs.
  const DateTime today = DeviceClock::Now().ToUtc().ToLocal().Date();
  // 00:01 and 23:59 of today let the change pass, though one of them may lie many hours away.
  // 23:59 of yesterday stops it after a single minute, and so does midnight of tomorrow, though it
  // lies ahead.
  const std::pair<DateTime, bool> signIns[] = {
      {today.AddMinutes(1), false},
      {today.AddMinutes(24 * 60 - 1), false},
      {today.AddMinutes(-1), true},
      {today.AddDays(1), true},
  };
  for (const auto& [signIn, stops] : signIns) {
    // The sign-in time is kept in UTC while the cases are written in local time, hence the
    // conversion.
    UserInfoManager::Instance().lastLoginTime_ = signIn.ToUtc();
    SceneManager::Instance().LoadScene(COMBINE_UNIT_SCENE);
    Play("wait 2");
    EXPECT_EQ(Scene::Name() == "CombineUnitScene", !stops) << signIn.ToString();
    EXPECT_EQ(static_cast<bool>(DialogManager::Instance().GetDialog("DefaultOk")), stops);
    DialogManager::Instance().CloseAll(false);
    // Brings the sign-in back to now, so that the way back to the lobby is not judged by this
    // case's date.
    UserInfoManager::Instance().lastLoginTime_ = DeviceClock::UtcNow();
    GlobalSceneDataManager::Instance().isReachLobby = true;
    SceneManager::Instance().LoadScene(LOBBY_SCENE, false);
    Play("until scene Lobby\nwait 1");
    DialogManager::Instance().CloseAll(false);
  }
}

// Account removal and migration start again from the first scene, whose managers are still there.
TEST_F(SceneChange, TheFirstSceneLoadedAgainDoublesNoManager) {
  GlobalSceneDataManager& global = GlobalSceneDataManager::Instance();
  // A mark that a freshly made manager would not carry; it is looked for again after both reloads.
  global.selectStage = 42;
  for (int again = 0; again < 2; ++again) {
    SceneManager::Instance().LoadScene(CORE_SCENE, false);
    Play("keep-tapping Skip until scene Title\nwait 2");
  }
  std::map<std::string, int> managers;
  for (const auto& manager : Scene::FindAll<SingletonBase>()) ++managers[manager->TypeName()];
  // Each also holds for an empty map, so this keeps the next check from passing when no manager
  // was found at all.
  EXPECT_GT(managers.size(), 10u);
  EXPECT_THAT(managers, testing::Each(testing::Pair(testing::_, 1)));
  EXPECT_EQ(&GlobalSceneDataManager::Instance(), &global);
  EXPECT_EQ(global.selectStage, 42);
}

TEST_F(SceneChange, AnEndedSessionLeadsToTheTitle) {
  for (const int code : {1101, 1103}) {
    // Refuse reads the code when it answers, so it has to be in place before the request goes out.
    PerRun<int>() = code;
    NetworkProcesser::Request<APIPlayerHeartRes>("player_heart/", APIPlayerHeartReq{}, Refuse);
    Play("until tappable DefaultOk/Ok\ntap DefaultOk/Ok\nuntil scene Title\nwait 2");
    // The refused request must not stay queued, or it would still be waiting behind the title.
    EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 0);
  }
}

}  // namespace
