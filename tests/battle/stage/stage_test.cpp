// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>

#include "battle/flow/hurry_up_controller.h"
#include "battle/stage/background_manager.h"
#include "battle/stage/camera_controller.h"
#include "platform/engine/game_time.h"
#include "platform/engine/picture.h"
#include "platform/engine/sprite.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "support/battle_test.h"

namespace {

class StageTest : public BattleTest {
 public:
  static Rect View() { return Camera::Main()->View(); }
  static float Width() { return Scene::FindFirst<BackgroundManager>()->GetBackgroundWidthSize(); }
  static float GroundLine() { return View().y + View().height / 4; }

  // For the steps of a table.
  void Run(const std::string& script) { Play(script); }
  static void FellTowerOf(bool player) { FellTower(player ? Players() : Enemies()); }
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

// A state of the battle in which a script, a glide or an effect moves the camera: the steps that
// lead into it, a test that the battle is in it, and the steps that let it end and settle.
struct MovedCamera {
  const char* name;
  std::function<void(StageTest&)> into;
  std::function<bool()> during;
  const char* out;
};

bool Gliding() {
  return !CameraController::OfScene().stopForceMovement_;
}

float Size() {
  return Camera::Main()->orthographicSize;
}

// The sizes of a view between the one the battle starts with and the whole lane.
bool Zooming() {
  return Size() > 5.01f && StageTest::View().width < StageTest::Width() - 0.01f;
}

void Lose(StageTest& test) {
  StageTest::FellTowerOf(true);
  test.Run("until object LoseSet\nwait 1");
}

// Continues for stones, which sends the tornado, and waits for so much of its flight.
void ContinueFor(StageTest& test, float seconds) {
  Lose(test);
  test.Run(fmt::format("tap DiamondBtn\nuntil not object LoseSet\nwait {}", seconds));
}

const std::array kMovedCameras{
    MovedCamera{"the loss's glide to the home tower",
                [](StageTest& test) {
                  test.Run("drag 1000,200 100,200\nwait 1");
                  StageTest::FellTowerOf(true);
                  test.Run("wait 0.1");
                },
                Gliding, "until object LoseSet\nwait 1"},
    MovedCamera{"the continue's question", Lose, [] { return Time::Scale() == 0; },
                "tap DiamondBtn\nuntil not object LoseSet\nwait 6"},
    MovedCamera{"the tornado's zoom-out", [](StageTest& test) { ContinueFor(test, 0); },
                [] { return Gliding() && Zooming(); }, "wait 6"},
    MovedCamera{"the tornado over the whole lane", [](StageTest& test) { ContinueFor(test, 1); },
                [] { return !Gliding() && StageTest::View().width > StageTest::Width() - 0.01f; },
                "wait 6"},
    MovedCamera{"the tornado's zoom back", [](StageTest& test) { ContinueFor(test, 2); },
                [] { return Gliding() && Zooming(); }, "wait 2"},
    MovedCamera{"the win's glide to the enemy tower and its result",
                [](StageTest& test) { StageTest::FellTowerOf(false); }, Gliding,
                "until object WinSet\nwait 1"},
    MovedCamera{"a zoom-out to the whole lane from a zoomed-in view, as a boss's arrival",
                [](StageTest& test) {
                  test.Run("wheel 600,200 3\nwait 0.1\ndrag 1000,200 700,200\nwait 1");
                  CameraController::OfScene().FocusStageAll({});
                },
                [] { return Gliding() && Zooming(); }, "wait 2"},
    MovedCamera{"the watchman's flight",
                [](StageTest& test) { test.Run("wait 60\nuntil object hurryUp"); },
                [] { return Scene::FindFirst<HurryUpController>() != nullptr; },
                "until not object hurryUp 20"},
};

class MovedCameraTest : public StageTest, public testing::WithParamInterface<MovedCamera> {
 protected:
  // Plays the state through, resizing the window into its last size once it is in the state.
  Rect PlayThrough(const std::vector<std::string>& sizes) {
    Play("size " + sizes.front());
    OwnStones(100);
    EnterBattle();
    GetParam().into(*this);
    EXPECT_TRUE(RunUntil(GetParam().during, 3)) << "not in the state when the window changed: size "
                                                << Size() << (Gliding() ? ", gliding" : "");
    for (std::size_t next = 1; next < sizes.size(); ++next) Play("size " + sizes[next]);
    Play(GetParam().out);
    return View();
  }
};

// As a player drags the window about, from the widest through 16:9 to 4:3 and back, against
// battles that played at the last size throughout: the road, both sides and the towers where those
// battles have them, the ground line above the buttons.
TEST_P(MovedCameraTest, AResizeEndsWhereAFreshStartAtThatSizeWould) {
  // A resize takes a frame, so a glide on real time may end a few pixels from the fresh one.
  constexpr float kFrameOfAGlide = 0.05f;
  status_.tower_hp = 1'000'000;
  for (const std::vector<std::string>& sizes :
       {std::vector<std::string>{"2560x1080", "1136x640", "1024x768"},
        std::vector<std::string>{"1024x768", "1136x640", "2560x1080"}}) {
    const Rect fresh = PlayThrough({sizes.back()});
    const Rect resized = PlayThrough(sizes);
    EXPECT_NEAR(resized.x, fresh.x, kFrameOfAGlide) << sizes.back();
    EXPECT_NEAR(resized.y, fresh.y, kFrameOfAGlide) << sizes.back();
    EXPECT_NEAR(resized.height, fresh.height, kFrameOfAGlide) << sizes.back();
    EXPECT_GE(GroundLine() - resized.y, resized.height / 4 - 0.01) << sizes.back();
  }
}

void PrintTo(const MovedCamera& state, std::ostream* out) {
  *out << state.name;
}

INSTANTIATE_TEST_SUITE_P(States, MovedCameraTest, testing::ValuesIn(kMovedCameras));

}  // namespace
