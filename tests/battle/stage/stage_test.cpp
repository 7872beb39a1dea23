// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>

#include "battle/stage/background_manager.h"
#include "battle/stage/camera_controller.h"
#include "platform/engine/picture.h"
#include "platform/engine/sprite.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "support/battle_test.h"

namespace {

class StageTest : public BattleTest {
 protected:
  static Rect View() { return Camera::Main()->View(); }
  static float Width() { return Scene::FindFirst<BackgroundManager>()->GetBackgroundWidthSize(); }
  static float GroundLine() { return View().y + View().height / 4; }
};

TEST_F(StageTest, DragsAndArrowsMoveTheViewWithinTheLane) {
  waves_.stageSize_ = 4;
  EnterBattle();
  EXPECT_NEAR(Width(), 11.5 * 3.2 - 12 * 0.0157, 0.001);
  EXPECT_NEAR(Enemies().GetTowerUnit()->GetPosition().x, Width() - 2.5, 0.001);

  Play("drag Slot2 100,300");
  EXPECT_NEAR(View().x, 0, 0.001) << "a drag that starts on a button is not the camera's";
  Play("drag 800,200 480,200");
  EXPECT_NEAR(View().x, 5, 0.01);
  Play("drag 1000,200 100,200\ndrag 1000,200 100,200");
  EXPECT_NEAR(View().Right(), Width(), 0.001);
  Play("tap ArrowLeft\nwait 0.6");
  EXPECT_NEAR(View().x, 0, 0.001);
}

TEST_F(StageTest, ZoomKeepsTheGroundLineAndEndsAtTheWholeLane) {
  EnterBattle();
  const float ground = GroundLine();
  Play("wheel 600,200 3\nwait 0.1");
  EXPECT_LT(View().height, 10);
  EXPECT_NEAR(GroundLine(), ground, 0.001);
  Play("wheel 600,200 -40\nwait 0.1");
  EXPECT_NEAR(View().width, Width(), 0.001);
  EXPECT_NEAR(GroundLine(), ground, 0.001);
}

TEST_F(StageTest, EveryGlideCallsItsOwnCallbackOnce) {
  EnterBattle();
  std::string calls;
  CameraController& camera = CameraController::OfScene();
  camera.FocusTowerRight([&] { calls += "right "; });
  camera.FocusPlayerUnit(Vec3(0));
  camera.FocusStageAll([&] { calls += "all "; });
  RunSeconds(2);
  EXPECT_EQ(calls, "all right ");
  EXPECT_TRUE(camera.stopForceMovement_);
}

// The box of a side's tower, as drawn.
Rect TowerBox(UnitManager& side) {
  std::optional<Rect> box;
  for (const Ref<Renderer>& part : side.GetTowerUnit()->Owner().GetAllInChildren<Renderer>()) {
    box = box ? box->Union(part->WorldBounds()) : part->WorldBounds();
  }
  return box.value();
}

bool Holds(const Rect& outer, const Rect& inner) {
  constexpr float kSlack = 0.001f;
  return inner.x > outer.x - kSlack && inner.y > outer.y - kSlack &&
         inner.Right() < outer.Right() + kSlack && inner.Top() < outer.Top() + kSlack;
}

// 4:3 twice, 21:9 and back to 16:9, as a player drags the window about.
constexpr std::array kSizes{"1024x768", "800x600", "2560x1080", "1136x640"};

// A battle that started at any of these sizes shows the player's end of the lane, its ground line
// a quarter up the screen; only the width of the view depends on the screen.
TEST_F(StageTest, AResizedBattleShowsTheTowersWhereANewBattleWould) {
  EnterBattle();
  const Rect start = View();
  ASSERT_NEAR(start.x, 0, 0.001);
  for (const char* size : kSizes) {
    Play(fmt::format("size {}", size));
    EXPECT_NEAR(View().x, 0, 0.001) << size;
    EXPECT_NEAR(View().y, start.y, 0.001) << size;
    EXPECT_NEAR(View().height, start.height, 0.001) << size;
    EXPECT_TRUE(Holds(View(), TowerBox(Players()))) << size;
  }

  CameraController::OfScene().FocusTowerRight({});
  Play("wait 0.6");
  for (const char* size : kSizes) {
    Play(fmt::format("size {}", size));
    EXPECT_NEAR(View().Right(), Width(), 0.001) << size;
    EXPECT_TRUE(Holds(View(), TowerBox(Enemies()))) << size;
  }

  Play("tap ArrowLeft\nsize 1024x768\nwait 0.6");
  EXPECT_NEAR(View().x, 0, 0.001) << "a glide under way ends where it would at the new size";
  Play("size 1136x640");

  Play("wheel 600,200 -40\nwait 0.1");
  for (const char* size : kSizes) {
    Play(fmt::format("size {}", size));
    EXPECT_NEAR(View().x, 0, 0.001) << size;
    EXPECT_NEAR(View().width, Width(), 0.001) << size << " shows the whole lane still";
    EXPECT_NEAR(GroundLine(), start.y + start.height / 4, 0.001) << size;
    EXPECT_TRUE(Holds(View(), TowerBox(Players()))) << size;
    EXPECT_TRUE(Holds(View(), TowerBox(Enemies()))) << size;
  }
}

// The tile under every piece of the backdrop whose sprite's name starts so.
std::vector<int> TilesOf(std::string_view prefix) {
  constexpr float kStep = 3.2f - 0.0157f;
  std::vector<int> tiles;
  for (const Ref<SceneObject>& piece : Scene::FindFirst<BackgroundManager>()->Owner().Children()) {
    if (!piece->Get<SpriteRenderer>()->sprite->name.starts_with(prefix)) continue;
    tiles.push_back(static_cast<int>(std::lround(piece->Position().x / kStep)));
  }
  return tiles;
}

TEST_F(StageTest, AShortStageStillHasEightTilesAndNoSkiesSideBySide) {
  waves_.stageSize_ = 0;
  EnterBattle();
  EXPECT_THAT(TilesOf("layer0"), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
  const std::vector<int> skies = TilesOf("layer1_");
  EXPECT_FALSE(skies.empty());
  for (const int tile : skies) EXPECT_EQ(std::ranges::count(skies, tile + 1), 0) << tile;
}

TEST(ColorBackgroundTest, ReadsAndRepeatsAnEdge) {
  constexpr Color kRed{1, 0, 0, 1};
  const auto picture = std::make_shared<Picture>(16, 16, Pixel::From(Color::White()));
  for (int x = 4; x < 16; ++x) picture->SetPixel(x, 14, kRed);
  const SpritePtr sprite = Sprite::Whole(picture);
  EXPECT_EQ(ColorBackground::CalculateFillColor(*sprite, Area_Background::TOP, 1, 4), kRed);
  EXPECT_EQ(ColorBackground::CalculateFillColor(*sprite, Area_Background::BOTTOM, 1, 4),
            Color::White());

  const PicturePtr strip =
      ColorBackground::CreateExtensionBackground(*sprite, 2, Area_Background::TOP, 7);
  EXPECT_EQ(strip->Height(), 6);
  EXPECT_EQ(strip->GetPixel(5, 10), kRed);
  EXPECT_EQ(strip->GetPixel(5, 9), Color::White());
}

}  // namespace
