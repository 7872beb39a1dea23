// SPDX-License-Identifier: GPL-3.0-or-later
#include <glm/geometric.hpp>

#include "framework/catalogue/stage_state_master.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/services/asset_bundle_manager.h"
#include "lobby_test.h"
#include "pieces/sprite_methods.h"
#include "platform/engine/resources.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "startup/map/area_selection_dlg.h"
#include "startup/map/map_paths.h"
#include "startup/map/photo_frame_manager.h"
#include "startup/map/stages_map_manager.h"

using enum Define::SceneIndex;

// Drives the lobby's stage map through scripted taps, drags and window sizes, then compares the
// camera's view, the scene's objects and the managers' answers with fixed numbers. ShowAt writes
// the player's progress into the shared singletons and reopens the lobby as if a battle had just
// ended. A test that changes progress afterwards has to load the lobby or reopen the map before
// the screen can be judged. View reads the main camera on every call, so a value needed for
// comparison must be saved before the camera moves.
class MapTest : public LobbyTest {
 protected:
  // The map as a player sees it who has cleared every stage before this one.
  void ShowAt(int stage, int photoAt) {
    User().CurrentStage = stage;
    // The stage itself is left out: ShowAt(7, 7) records stages 1 to 6 as cleared and leaves 7 as
    // the current one.
    for (int cleared = 1; cleared < stage; ++cleared) {
      User().AddStageClearInfo(cleared, Define::BattleDifficulty::NORMAL);
    }
    // Where the photo stood before the battle. A value below the stage makes it walk on once the
    // lobby opens; an equal one leaves it in place.
    GlobalSceneDataManager::Instance().myOldCurrentStageId = photoAt;
    SceneManager::Instance().prevStage_ = stage;
    // Must come last, because it loads the lobby and runs half a second, by which time the map has
    // been built from the values above.
    ReturnFrom(BATTLE_SCENE);
  }

  static Rect View() { return Camera::Main()->View(); }

  static std::string LookOf(const std::string& stage) {
    return Scene::Find(stage + "/Body")->Get<SpriteRenderer>()->sprite->name;
  }
};

TEST_F(MapTest, IconsShowTheProgressAndArrowsLeadOnlyToReachedAreas) {
  ShowAt(7, 7);
  // Stages 5 and 10 carry the boss look, and the current stage divides unlocked from locked: 6 is
  // behind the player, 8 is ahead.
  EXPECT_EQ(LookOf("stage5"), "boss_unlocked");
  EXPECT_EQ(LookOf("stage6"), "normal_unlocked");
  EXPECT_EQ(LookOf("stage7"), "normal_current");
  EXPECT_EQ(LookOf("stage8"), "normal_locked");
  EXPECT_EQ(LookOf("stage10"), "boss_locked");
  Play("expect object stage6/clear_grade/1\n expect not object stage6/clear_grade/2");

  // Stage 7 lies in the second area and the third is not reached, so there is no way right. The
  // two areas meet at x = 18: going left puts the view's right edge there, going back its left
  // edge.
  Play("expect not object RightArea\n tap LeftArea\n expect not object LeftArea");
  EXPECT_NEAR(View().Right(), 18, 0.01);
  Play("tap RightArea");
  EXPECT_NEAR(View().x, 18, 0.01);

  const StagesMapManager& stages = StagesMapManager::Instance();
  EXPECT_EQ(stages.SearchWorld(11), 3);
  // With five stages to a world, stage 12 is the second of world 3, hence 2/5 = 0.4. Stage 10
  // belongs to the world before and gives 0.
  EXPECT_FLOAT_EQ(stages.GetPercentagePath(3, 12), 0.4f);
  EXPECT_EQ(stages.GetPercentagePath(3, 10), 0);
}

TEST_F(MapTest, ADragPansWithinTheAreaAndSelectsNothing) {
  ShowAt(3, 3);
  const float before = View().x;
  // The drag starts on a stage icon on purpose: its release must not count as a tap, so the lobby
  // is still there three seconds later.
  Play("drag stage3 480,380\n wait 3\n expect scene Lobby");
  EXPECT_GT(View().x, before + 0.3f);
  // Two long drags push further than the area reaches; the view has to stop with its right edge at
  // 18 instead of sliding into the next area.
  Play("drag 900,500 100,500\n wait 2\n drag 900,500 100,500\n wait 2");
  EXPECT_NEAR(View().Right(), 18, 0.01);
  Play("tap stage3\n until scene BattleLobby");
  EXPECT_EQ(GlobalSceneDataManager::Instance().selectStage, 3);
}

TEST_F(MapTest, ThePhotoWalksOnIntoTheNextArea) {
  ShowAt(6, 5);
  const auto distance = [] {
    // The photo rests up and to the left of its stage's centre, so the distance is measured to
    // that offset point.
    const Vec2 goal = Vec2(Scene::Find("stage6")->Position()) + Vec2(-0.35f, 0.75f);
    return glm::length(Vec2(Scene::FindFirst<PhotoFrameManager>()->GetMyPhotoFramePosition()) -
                       goal);
  };
  // ShowAt has already run half a second, yet the photo must still be on its way from stage 5.
  EXPECT_GT(distance(), 1);
  RunSeconds(3);
  EXPECT_LT(distance(), 0.05);
  EXPECT_EQ(GlobalSceneDataManager::Instance().myOldCurrentStageId, 6);
}

TEST_F(MapTest, FourFriendsStandAtAStageAndAllAreListed) {
  std::vector<FriendInfoPtr> friends;
  for (const char* id : {"A", "B", "C", "D", "E", "F"}) {
    const FriendInfoPtr& info = friends.emplace_back(std::make_shared<FriendInfo>());
    info->friendId_ = id;
    info->nickname_ = id;
    info->stageId_ = 2;
    info->profileUnitId_ = 1;
  }
  User().SetFriendList(friends);
  Play("network off");
  ShowAt(2, 2);
  const auto frames = Scene::FindFirst<PhotoFrameManager>();
  // One child besides the friends' frames: of six friends at the stage four get a frame, while the
  // list opened below has a row for all six.
  EXPECT_EQ(frames->Owner().ChildCount(), 1 + 4);
  frames->OnClickPhotoFrame(2);
  EXPECT_EQ(Scene::Find("Rows")->ChildCount(), 6);
}

TEST_F(MapTest, AreasUnlockAndEarnStarsByTheirStages) {
  int stage = 0;
  // Stages 1 to 5 fill the first area. Its lowest grade is 2, which is the star expected, although
  // the average is 2.8. Stage 6 alone opens the second area without clearing it.
  for (const int grade : {3, 3, 2, 3, 3, 1}) {
    User().AddStageClearInfo(++stage, static_cast<Define::BattleDifficulty>(grade));
  }
  User().isTreasureUp = false;
  const std::vector<AreaSelectionDlg::AreaData> expected = {
      {.star = 2, .isUnlocked = true, .isCleared = true}, {.isUnlocked = true}, {}};
  EXPECT_EQ(AreaSelectionDlg::ListAreas({5, 5, 5}), expected);

  User().CurrentStage = 7;
  Play("include tests/journeys/steps/map.play");
  EXPECT_NEAR(View().x + View().width / 2, 12, 0.01);
}

// What a squarer screen shows smaller grows back when the window widens, and shrinks again.
TEST_F(MapTest, TheCountersAndTheAreaListFollowAWindowThatChangesItsShape) {
  const auto counters = [] { return Scene::FindByTag("Property")->FindChild("Anchors"); };
  const auto areaListScale = [] {
    return Scene::FindFirst<AreaSelectionDlg>()->Owner().LocalScale();
  };
  Play("keep-tapping AreaButton until dialog AreaSelectionPopupPanel\n wait 1");
  // Shape decides, not pixel count: both 4:3 sizes give 0.76, and the wider ones stop at 1. The
  // first entry spells out std::pair because bare braces would leave the loop no element type to
  // deduce.
  for (const auto& [size, scale] : {std::pair("1024x768", 0.76f),
                                    {"1136x640", 1.0f},
                                    {"800x600", 0.76f},
                                    {"2560x1080", 1.0f}}) {
    Play(fmt::format("size {}", size));
    EXPECT_FLOAT_EQ(counters()->LocalScale().x, scale) << size;
    EXPECT_FLOAT_EQ(areaListScale().x, scale) << size;
  }
}

// A wide window shows a stage near the map's end away from the middle, since the map stops at its
// end; a narrower one must centre on that stage again, as a map opened at that shape would.
TEST_F(MapTest, TheStageShownStaysInViewAsTheWindowChangesItsShape) {
  ShowAt(1, 1);
  const auto stageX = [] { return Scene::Find("stage1")->Position().x; };
  for (const char* size : {"2560x1080", "1024x768", "2560x1080", "800x600", "1136x640"}) {
    Play(fmt::format("size {}\n wait 1", size));
    // Its whole icon, a unit wide, and not a sliver at the edge.
    EXPECT_GT(stageX() - View().x, 1) << size;
    EXPECT_GT(View().Right() - stageX(), 1) << size;
  }
}

TEST_F(MapTest, AMissingPictureOffersARetry) {
  AssetBundleManager::ClearBundleInfo();
  Reopen();
  // Nothing has been registered yet, so the first retry fails too and must bring the dialog back.
  Play("wait 1\n tap NetworkErrorDlg/Retry\n wait 1\n expect tappable NetworkErrorDlg/Retry");
  for (int area = 1; area <= 6; ++area) {
    AssetBundleManager::AddBundleInfo(
        fmt::format("Assets/ABResource/Resources/AB/Sprite/Map/area{0}/area{0}.png", area), 1);
  }
  Play(
      "tap NetworkErrorDlg/Retry\n wait 2\n include tests/journeys/steps/map.play\n expect "
      "tappable stage1");
}

// An archive whose world path was no template must not take the lobby down; that world has no
// stages, and the others keep theirs.
TEST_F(MapTest, AWorldWithoutItsPathHasNoStages) {
  std::vector<TemplatePtr> paths = StageStateMaster::GetMapPath();
  ASSERT_GE(paths.size(), 2u);
  // Index 1 is the second world, so stage 1 remains in world 1. The size check above keeps this
  // write inside the vector.
  paths[1] = nullptr;
  StageStateMaster::SetMapPath(paths);
  Reopen();
  Play("include tests/journeys/steps/map.play\n expect tappable stage1");
  EXPECT_EQ(StagesMapManager::Instance().SearchWorld(1), 1);
  EXPECT_EQ(MapPaths::StagesPerWorld().at(1), 0);
}

TEST(SpriteMethodsTest, ReadsTheNumberBetweenUnderscores) {
  EXPECT_EQ(SpriteMethods::GetRepeatSpriteFrecuency("bg_3_top"), 3);
  // The closing underscore may be missing, and the number may have several digits.
  EXPECT_EQ(SpriteMethods::GetRepeatSpriteFrecuency("bg_12"), 12);
}
