// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tween/tween.h"

#include "platform/engine/game_time.h"
#include "platform/tween/tween_path.h"
#include "support/engine_test.h"

namespace {

// Drives tweens on one object frame by frame and checks where they end, what replaces or stops
// them, and when they rest. Count and Keep make callbacks that write to the fixture, so a test can
// see completions and the last value. The value starts at -1, which no tween here produces, so an
// untouched value shows.
class TweenTest : public EngineTest {
 protected:
  std::function<void()> Count() {
    return [this] { ++completions_; };
  }
  std::function<void(float)> Keep() {
    return [this](float value) { value_ = value; };
  }

  Ref<SceneObject> object_ = SceneObject::Create("Mover");
  int completions_ = 0;
  float value_ = -1;
};

TEST_F(TweenTest, TweensOfDifferentKindsCoexistAndEndExactlyOnTheirTargets) {
  // The checks below compare exactly, so the last step has to assign the target and not add up to
  // it.
  const Vec3 target{0.1f, 7.3f, 0};
  Tween::MoveTo(*object_, target, {.time = 0.21f, .ease = "easeOutExpo", .onComplete = Count()});
  Tween::ScaleTo(*object_, Vec3(0.3f), {.time = 0.1f});
  Tween::RotateTo(*object_, 33, {.time = 0});
  Tween::ValueTo(*object_, 1, 0.1f, Keep(), {.time = 0.3f, .onComplete = Count()});
  RunSeconds(1);

  EXPECT_EQ(object_->Position(), target);
  EXPECT_EQ(object_->LocalScale(), Vec3(0.3f));
  EXPECT_EQ(object_->Rotation(), 33);
  EXPECT_EQ(value_, 0.1f);
  EXPECT_EQ(completions_, 2);
  EXPECT_FALSE(Tween::IsRunning(*object_));
}

TEST_F(TweenTest, ANewMoveReplacesTheRunningOneWithoutCompletingIt) {
  Tween::MoveTo(*object_, {10, 0, 0}, {.ease = "linear", .onComplete = Count()});
  RunFrames(30);
  // After 30 frames x is already 5, so the new move only changes y: 3 of its 6 frames bring it
  // from 0 to 3.
  Tween::MoveTo(*object_, {5, 6, 0}, {.time = 0.1f, .ease = "linear"});
  RunFrames(3);
  EXPECT_NEAR(object_->Position().x, 5, 1e-4f);
  EXPECT_NEAR(object_->Position().y, 3, 1e-4f);
  // Long enough for the first move to have finished, had it still been running.
  RunSeconds(2);
  EXPECT_EQ(object_->Position(), Vec3(5, 6, 0));
  EXPECT_EQ(completions_, 0);
}

TEST_F(TweenTest, WaitsOutItsDelayThenSwingsAtItsSpeed) {
  // A distance of 2 at speed 4 takes 0.5 seconds, or 30 frames, each way. After 30 frames of
  // delay, steps of 15 frames land on the middle and the ends.
  Tween::ValueTo(*object_, 0, 2, Keep(),
                 {.speed = 4, .delay = 0.5f, .ease = "linear", .pingPong = true});
  RunFrames(15);
  EXPECT_EQ(value_, -1);
  RunFrames(15);
  for (const float expected : {1, 2, 1, 0, 1}) {
    RunFrames(15);
    EXPECT_NEAR(value_, expected, 1e-3f);
  }
}

TEST_F(TweenTest, StopsByNameByObjectAndWithItsObject) {
  Tween::MoveTo(*object_, Vec3(9), {.name = "glide", .onComplete = Count()});
  Tween::ValueTo(*object_, 0, 1, Keep(), {.onComplete = Count()});
  Tween::StopNamed("glide");
  RunFrames(5);
  EXPECT_EQ(object_->Position(), Vec3(0));
  EXPECT_GT(value_, 0);

  Tween::Stop(*object_);
  RunSeconds(2);
  // The setter destroys the object the tween belongs to, and the completion must not run after
  // that.
  Tween::ValueTo(*object_, 0, 1, [this](float) { object_->DestroyImmediately(); },
                 {.time = 0, .onComplete = Count()});
  RunFrames(2);
  EXPECT_EQ(completions_, 0);
}

TEST_F(TweenTest, RestsWhileInactiveAndOnlyAnUnscaledOneRunsInAPause) {
  Tween::MoveTo(*object_, Vec3(9), {});
  Tween::ValueTo(*object_, 0, 1, Keep(), {.unscaled = true});
  // Inactivity holds back the unscaled tween too.
  object_->SetActive(false);
  RunSeconds(2);
  EXPECT_EQ(value_, -1);

  object_->SetActive(true);
  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_EQ(value_, 1);
  EXPECT_EQ(object_->Position(), Vec3(0));
}

TEST_F(TweenTest, APathGivesEachSegmentAnEqualShare) {
  Spawn(R"(
    <object at="100 0" active="false"><TweenPath pathName="road" nodes="0 0, 1 2, 9 0"/></object>)");
  const std::vector<Vec3> road = TweenPath::Find("road");
  // Fractions are clamped to 0 and 1. Two segments get half each despite their lengths, so 0.25 is
  // the middle of the first. The curve extends past an end by mirroring the neighbouring node: x =
  // (-99 + 9*100 + 9*101 - 109) / 16 = 100.0625.
  const std::pair<float, Vec3> cases[] = {
      {-1, {100, 0, 0}},   {0.25f, {100.0625f, 1.25f, 0}},
      {0.5f, {101, 2, 0}}, {0.75f, {104.5625f, 1.25f, 0}},
      {2, {109, 0, 0}},
  };
  for (const auto& [fraction, expected] : cases) {
    PutOnPath(*object_, road, fraction);
    EXPECT_EQ(object_->Position(), expected) << fraction;
  }
  EXPECT_THROW(PointOnPath(TweenPath::Find("other"), 0), std::invalid_argument);

  // Equal first and last nodes close the loop, so the node before the start is (0, -1) and not a
  // mirrored one: x = (0 + 9 + 0 + 1) / 16 = 0.625.
  const Vec3 loop[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}};
  EXPECT_EQ(PointOnPath(loop, 0.125f), Vec3(0.625f, 0.625f, 0));
}

}  // namespace
