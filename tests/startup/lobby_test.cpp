// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobby_test.h"

#include "framework/core/global_scene_data_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "network/shared/game_values.h"
#include "platform/engine/resources.h"
#include "platform/engine/template.h"
#include "platform/storage/preferences.h"
#include "platform/time/device_clock.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"
#include "startup/lobby/lobby_event_stage_button.h"
#include "startup/lobby/lobby_main_panel.h"
#include "startup/lobby/panel_manager.h"
#include "units/team/lobby_player_team_item.h"

using enum Define::SceneIndex;

namespace {

// Looked up at each call, because Reopen and scene changes replace the panel. The lobby must be
// loaded, as the result is dereferenced unchecked.
LobbyMainPanel& Panel() {
  return *Scene::FindFirst<LobbyMainPanel>();
}

}  // namespace

TEST_F(LobbyTest, ShowsTheMapOnlyOnTheWayBackFromABattle) {
  const std::pair<Define::SceneIndex, bool> cases[] = {{BATTLE_LOBBY_SCENE, true},
                                                       {BATTLE_SCENE, true},
                                                       {TEAM_EDIT_SCENE, false},
                                                       {BATTLE_RESULT_SCENE, true}};
  for (const auto& [scene, showsMap] : cases) {
    ReturnFrom(scene);
    EXPECT_EQ(bool(Scene::Find("stage1")), showsMap);
    // Map and area button exclude each other, so exactly one of them must be there.
    EXPECT_NE(bool(Scene::Find("AreaButton")), showsMap);
  }
  // The flag outweighs the scene: coming from BATTLE_LOBBY_SCENE showed the map in the first row.
  User().isDirectBackHome_ = true;
  ReturnFrom(BATTLE_LOBBY_SCENE);
  EXPECT_FALSE(Scene::Find("stage1"));
}

TEST_F(LobbyTest, TheVideoPaysUpToTheCapAndNeverTakesAway) {
  constexpr int kMax = TemplateText::GAME_VALUE::MAX_SEAL;
  // The video pays 3 stones, so 10 becomes 13. One below the cap only 1 fits, and a balance
  // already above the cap is neither raised nor cut down to it.
  const std::pair<int, int> cases[] = {{10, 13}, {kMax - 1, kMax}, {kMax + 5, kMax + 5}};
  for (const auto& [before, after] : cases) {
    User().FreeSeal = before;
    Panel().DiamondRewardCallback();
    Play(
        "until dialog DiamondRewardClearDlg\n keep-tapping Ok until not dialog "
        "DiamondRewardClearDlg");
    EXPECT_EQ(User().FreeSeal, after);
    EXPECT_EQ(host_->ReadRecord("android_seal_free"), std::to_string(after));
  }
}

TEST_F(LobbyTest, AWatchedVideoIsPaid) {
  Panel().OfferRewardVideo();
  // Waits out the video before it looks for the close button, then keeps tapping until the reward
  // is announced.
  Play(
      "wait 1\n tap Playvideo\n wait 35\n keep-tapping CloseVideo until dialog "
      "DiamondRewardClearDlg 60");
  EXPECT_EQ(host_->ReadRecord("android_seal_free"), "3");
}

TEST_F(LobbyTest, AFailedRewardIsNotAnnouncedButTheRaidStillIs) {
  GlobalSceneDataManager::Instance().raidBossAppearance = true;
  const int before = User().FreeSeal;
  // Makes the writing of the stones fail, so the balance in memory must stay as it was too.
  failOn_ = "android_seal_free";
  Panel().DiamondRewardCallback();
  Play("until dialog RaidBossAppearanceDlg\n expect not dialog DiamondRewardClearDlg");
  EXPECT_EQ(User().FreeSeal, before);
  // The flag is taken back once the raid has been announced, so the dialog does not come again.
  EXPECT_FALSE(GlobalSceneDataManager::Instance().raidBossAppearance);
  // The watched video is logged all the same.
  Play("wait 1");
  EXPECT_EQ(Sent("add_seal_log"), 1);
  EXPECT_EQ(Sent("movie_log"), 1);
}

TEST_F(LobbyTest, TheMissionMarkStaysWhileAnyKindWaits) {
  using enum LobbyMainPanel::MissionAllCompleted;
  // Clears the ordinary missions first, so that only the daily and weekly ones can hold the mark.
  // Turning off one of them must leave it up for the other.
  Panel().TurnOffNewIcon(NORMAL);
  Panel().TurnOnNewIcon(DAILY);
  Panel().TurnOnNewIcon(WEEKLY);
  Panel().TurnOffNewIcon(DAILY);
  EXPECT_TRUE(Scene::Find("MissionButton/newIcon"));
  Panel().TurnOffNewIcon(WEEKLY);
  EXPECT_FALSE(Scene::Find("MissionButton/newIcon"));
}

TEST_F(LobbyTest, TellsOnceOfABattleGivenUpForMaintenance) {
  Preferences::SetInt("battle_maintenance", 1);
  Reopen();
  Play("expect text \"途中であきらめた\"\n keep-tapping Ok until not dialog DefaultOk");
  // The first opening must have used up the preference, so the second one stays silent.
  Reopen();
  Play("expect not dialog DefaultOk");
}

TEST_F(LobbyTest, AnswersAfterThePlayerHasLeftStillReachTheProfile) {
  User().SetHelperList({});
  Scene::Load(static_cast<int>(LOBBY_SCENE));
  // Two frames are enough for the lobby to send its requests but not for the answers, as the
  // assertion confirms. They arrive during the two seconds in the other scene and must still fill
  // the helper list.
  RunFrames(2);
  ASSERT_TRUE(User().GetHelperList().empty());
  Scene::Load(static_cast<int>(TEAM_EDIT_SCENE));
  RunSeconds(2);
  EXPECT_FALSE(User().GetHelperList().empty());
}

TEST_F(LobbyTest, ABoosterBoughtLaterShowsItsTrueTimeAndRunsOut) {
  // The lobby has been open for over two minutes before the booster starts, so a countdown
  // measured from the opening of the scene would be wrong here.
  RunSeconds(125);
  User().BoosterSec = 3600;
  // The extra 30 seconds keep the text at 1 hour 0 minutes while it is being looked for; with
  // exactly 3600 it would drop to 59 minutes at once.
  User().boosterExpiry_at_ = DeviceClock::UtcNow().AddSeconds(3600 + 30);
  Play("until text \"1時間0分\" 1");
  // Only the expiry is changed, so the display must follow it. When it passes, the text goes and
  // BoosterSec falls to 0.
  User().boosterExpiry_at_ = DeviceClock::UtcNow().AddSeconds(5);
  Play("until text \"0時間0分\" 1\n until not text \"0時間0分\" 10");
  EXPECT_EQ(User().BoosterSec, 0);
}

TEST_F(LobbyTest, ThePassShowsDaysAndThenHours) {
  // Whole units only: 90,000 seconds are a day and an hour and read 1 day. Below 86,400 the text
  // changes to hours, and 3,599 seconds read 0 hours.
  const std::pair<int, std::string> cases[] = {
      {90000, "VIP1日"}, {86399, "VIP23時間"}, {3599, "VIP0時間"}};
  for (const auto& [seconds, text] : cases) {
    User().RemainMonthlyTicketSec = seconds;
    Play("until text \"" + text + "\" 1");
  }
  User().RemainMonthlyTicketSec = 0;
  Play("until not object Vip 1");
}

// The experience table ends at level 100, but a record damaged before the server refused such
// values reads as the most that a count can be ("1e20" signs in as 999,999,999).
TEST_F(LobbyTest, TheLevelStaysClearOfTheLanternAndThePassAtAnyLevel) {
  const struct {
    int level;
    int passSeconds;
    const char* beside;  // what stands to the right of the level
  } cases[] = {
      {999'999'999, 0, "Lantern"}, {999'999'999, 90000, "Vip/VipLeft"}, {100, 0, "Lantern"}};
  for (const auto& c : cases) {
    User().Level = c.level;
    User().RemainMonthlyTicketSec = c.passSeconds;
    // Level and pass are set first, so that the lobby is laid out anew with them.
    Reopen();
    RunSeconds(1);
    const Ref<SceneObject> display = Scene::Find("LevelDisplay");
    const UILabel& level = *display->FindChild("Level")->Get<UILabel>();
    const Ref<SceneObject> beside = display->FindChild(c.beside);
    const auto* besideLabel = beside->Get<UILabel>().Get();
    // A label is measured by its printed text, anything else, such as the lantern, by its
    // rectangle.
    const Rect besideBox =
        besideLabel ? besideLabel->PrintedBounds() : UIRect::On(*beside)->WorldBounds();
    EXPECT_FALSE(level.PrintedBounds().Overlaps(besideBox)) << c.level << " beside " << c.beside;
    EXPECT_TRUE(level.Text().starts_with("Lv.")) << level.Text();
  }
}

TEST_F(LobbyTest, TheMenuNeverShowsLessThanNoSpareStamina) {
  // Spare stamina is what lies above 5, but at least 0: 8 gives 3, while 3 gives 0 and not -2.
  const std::pair<int, std::string> cases[] = {{3, "0"}, {5, "0"}, {8, "3"}};
  for (const auto& [heart, spare] : cases) {
    User().Heart = heart;
    // Ten minutes to the next recharge, so no heart is added while the menu opens. The assertion
    // below makes sure of it.
    User().LeftHeartChargeSec = 600;
    Reopen();
    Play("tap MenuButton\n wait 1");
    ASSERT_EQ(User().Heart, heart);
    EXPECT_EQ(Scene::Find("Spare")->Get<UILabel>()->Text(), spare) << heart;
  }
}

// Gifts received from the open menu change its count at once.
TEST_F(LobbyTest, TheMenusSpareStaminaFollowsGiftsReceivedFromIt) {
  User().Heart = 5;
  Play(
      R"(record gift {"field":[{"id":1,"type":"HEART","type_id":0,"count":4,"title":"ペタロ","created_at":"2026-04-15T01:00:00Z"}]})");
  Reopen();
  Play("tap MenuButton\nwait 1\nexpect text \"0\"\ntap GiftButton\nuntil tappable Gift1/Receive");
  Play("wait 0.5\ntap Gift1/Receive\nwait 2");
  Play("back-out 5 until not dialog GiftBoxPopupPanel\nwait 0.5");
  // 5 and the gift of 4 make 9, which leaves 4 to spare. The lobby is not reopened in between, so
  // the menu has to refresh the label itself.
  ASSERT_EQ(User().Heart, 9);
  EXPECT_EQ(Scene::Find("Spare")->Get<UILabel>()->Text(), "4");
}

TEST_F(LobbyTest, InputIsBlockedUntilTheEventListOpens) {
  Scene::FindFirst<LobbyEventStageButton>()->OpenDlg();
  // One second in, the list is not open yet: the area button is blocked and the new mark still
  // stands. Half a second later the mark is gone.
  Play("wait 1\n expect not tappable AreaButton\n expect object EventButton/newIcon");
  Play("wait 0.5\n expect not object EventButton/newIcon");
  DialogManager::Instance().CloseAll(false);
  Play("until tappable AreaButton 1");
}

TEST_F(LobbyTest, ATeamRowMovesItsLeaderOffAnEmptySlot) {
  const UnitDataPtr unit = User().GetMyTeam()->GetUnit(0);
  const auto row = Instantiate(Resources().LoadTemplate("Lobby/TeamRow"), Scene::Find("UIRoot"))
                       ->Get<LobbyPlayerTeamItem>();
  row->InitPlayerTeam(0, User().GetMyTeam(), true);
  // Empty slots count too: the team has five entries however few units it holds.
  EXPECT_EQ(row->GetCurrentUnitList().size(), 5u);
  EXPECT_FALSE(row->IsTeamChanged());

  // The unit goes to slot 2 while slot 0, now empty, is named as leader. The leader index must
  // move to 2, and the list of unique IDs leaves out the empty slots.
  row->UpdateTeam({nullptr, nullptr, unit, nullptr, nullptr}, 0);
  EXPECT_EQ(row->GetTeamUnitListByUniqueID(), std::vector{unit->UniqueID});
  EXPECT_EQ(User().GetMyTeam()->leaderSlotIndex, 2);
  Play("wait 0.2\n expect object TeamSlot/Leader\n tap TeamSlot\n until dialog UnitInfoPanelDlg");
}

TEST_F(LobbyTest, TheNewsTickerShowsOnlyWithNewsAndSlidesLeftAfterASecond) {
  Play("expect not object WorldNotice");
  GlobalSceneDataManager::Instance().notificationEventMsgList = {"月の広場が開いたゾ",
                                                                 "灯りの祭り"};
  Reopen();
  Play("expect text \"月の広場が開いたゾ\"\n expect text \"灯りの祭り\"");
  const Ref<SceneObject> lines = Scene::Find("Window/Lines");
  EXPECT_EQ(lines->LocalPosition().x, 0) << "still, for the first second";

  RunSeconds(2.5);
  // After the first second at rest the lines have moved for about 1.5 seconds, which takes them 20
  // units to the left.
  EXPECT_NEAR(lines->LocalPosition().x, -20, 0.5);
  // Both lines pass within a minute, and come in again from the right.
  RunSeconds(60);
  EXPECT_GT(lines->LocalPosition().x, 0);

  GlobalSceneDataManager::Instance().notificationEventMsgList.clear();
  Reopen();
  Play("expect not object WorldNotice");
}

TEST_F(LobbyTest, PanelsOpenOverTheInterfaceAndGoWithTheScene) {
  PanelManager& panels = PanelManager::Instance();
  const Ref<SceneObject> first = panels.AddPanel("Lobby/WorldNoticeItem");
  const Ref<SceneObject> second = panels.AddPanel("Lobby/WorldNoticeItem");
  EXPECT_EQ(first->Parent(), Scene::FindByTag("cameraUI"));
  EXPECT_EQ(panels.Panels(), (std::vector{first, second}));

  panels.RemovePanel(first);
  // Gives the removal a few frames to take effect; a Ref turns false once its object is destroyed.
  RunSeconds(0.1);
  EXPECT_FALSE(first);
  EXPECT_EQ(panels.Panels(), std::vector{second});

  Reopen();
  EXPECT_FALSE(second);
  // Asks for the manager again, since the reference above was taken before the scene was reloaded.
  EXPECT_TRUE(PanelManager::Instance().Panels().empty());
}
