// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/animation/animator.h"

#include <gmock/gmock.h>

#include "platform/engine/binder.h"
#include "platform/engine/element.h"
#include "platform/engine/game_time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/view.h"
#include "support/engine_test.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Notes the events of a clip.
class ClipListener : public Component {
 public:
  void Bind(Binder& bind) override {
    // The bound name is what a clip's event gives in its call attribute.
    BIND_METHOD(Note);
    BIND_OPTIONAL(spare);
  }

  void Note(std::string what) {
    notes.push_back(what);
    // Most tests leave onNote empty, and calling an empty std::function would throw.
    if (onNote) onNote(what);
  }

  std::vector<std::string> notes;
  std::function<void(const std::string&)> onNote;
  // A second controller, read from the <spare> element, for tests that swap controllers.
  AnimatorControllerPtr spare;
};

REGISTER_COMPONENT(ClipListener);

// Builds a figure whose animator, listener and parts the tests reach through the references below.
// Making another figure only points these at the new one; the earlier figure stays in the scene.
class AnimatorTest : public EngineTest {
 protected:
  // A figure on the shared controller, with further clips and transitions.
  void MakeFigure(std::string_view additions = "") {
    // The additions land on the seventh line of this text, counting the empty first one. The test
    // of controller faults expects that line number, so adding or removing lines above it breaks
    // that test.
    figure_ = Spawn(fmt::format(R"(
      <object name="Figure">
        <ClipListener>
          <spare><clip name="float"><track path="Body" move="0 9"/></clip></spare>
        </ClipListener>
        <object name="Animation">
          <Animator><controller extends="Fixture/Stepper">{}</controller></Animator>
          <object name="Body" at="1 1 5" scale="2">
            <SpriteRenderer sprite="Fixture/shapes"/>
            <object name="Arm" rotation="10"/>
          </object>
        </object>
      </object>)",
                                additions));
    animator_ = figure_->GetInChildren<Animator>();
    listener_ = figure_->Get<ClipListener>();
    body_ = figure_->FindDescendant("Body");
    arm_ = figure_->FindDescendant("Arm");
  }

  // Advances the animator by hand, without running a frame, so nothing else in the scene moves.
  void PlayFor(const std::string& state, float seconds) {
    animator_->Play(state);
    animator_->Advance(seconds);
  }

  Ref<SceneObject> figure_, body_, arm_;
  Ref<Animator> animator_;
  Ref<ClipListener> listener_;
};

TEST_F(AnimatorTest, SharedClipsMoveFromTheRestPoseAndReturnToIt) {
  MakeFigure();
  // The idle clip lasts one second and repeats, so the arm stands as it does at 0.25, while the
  // normalized time goes on counting past 1.
  animator_->Advance(1.25f);
  EXPECT_FLOAT_EQ(arm_->Rotation(), 30);
  EXPECT_FLOAT_EQ(animator_->NormalizedTime(), 1.25f);

  animator_->SetFloat("speed", 1);
  animator_->Advance(0.5f);
  EXPECT_EQ(body_->LocalPosition(), Vec3(1, 3, 5));
  EXPECT_EQ(body_->LocalScale().x, 6);
  // The new clip does not turn the arm, so it goes back to its rest of 10 and does not stay where
  // idle left it.
  EXPECT_EQ(arm_->Rotation(), 10);

  // What no clip drives now is the game's to move.
  arm_->SetRotation(77);
  animator_->Advance(0.1f);
  EXPECT_EQ(arm_->Rotation(), 77);

  animator_->SetFloat("speed", 0);
  animator_->Advance(0.1f);
  EXPECT_EQ(body_->LocalPosition(), Vec3(1, 1, 5));
}

TEST_F(AnimatorTest, KeysFollowTheirTimesAndEasings) {
  // Each case gives a track, a time and the arm's rotation then. Keys without times spread evenly
  // over the length of 2, so time 1 is half way: easeInQuad gives 8 * 0.25 = 2 and easeOutQuad 8 *
  // 0.75 = 6. Before its first key a track holds the first value, and after its last key the last.
  // An offset of 0.5 leaves a quarter of the way at time 1, again 2.
  const std::tuple<std::string_view, float, float> cases[] = {
      {R"(rotation="0: 0, 2: 8")", 0.5f, 2},
      {R"(rotation="1: 4, 2: 8")", 0.5f, 4},
      {R"(rotation="0: 0, 1: 8")", 5, 8},
      {R"(rotation="0, 8 easeInQuad")", 1, 2},
      {R"(rotation="0, 8" ease="easeOutQuad")", 1, 6},
      {R"(rotation="0, 8 step")", 1.9f, 0},
      {R"(rotation="0, 8" offset="0.5")", 1, 2},
  };
  for (const auto& [track, time, expected] : cases) {
    MakeFigure(fmt::format(R"(<clip name="x" length="2"><track path="Arm" {}/></clip>)", track));
    PlayFor("x", time);
    EXPECT_FLOAT_EQ(arm_->Rotation(), expected) << track;
  }
}

TEST_F(AnimatorTest, TracksAtTheSameTimesKeepTheirOwnEasingsDelaysAndValues) {
  // The tracks share their key times but not their easing or offset. The path that matches no
  // object is passed over, and the track without a path turns the animator's own object.
  MakeFigure(R"(
    <clip name="x" length="2">
      <track path="Arm" rotation="0, 8 easeInQuad"/>
      <track path="Missing" rotation="0, 8"/>
      <track path="Body" rotation="0, 8" scale="1, 5"/>
      <track rotation="0, 8" offset="0.5"/>
    </clip>)");
  PlayFor("x", 1);
  EXPECT_FLOAT_EQ(arm_->Rotation(), 2);
  EXPECT_FLOAT_EQ(body_->Rotation(), 4);
  EXPECT_FLOAT_EQ(body_->LocalScale().x, 3);
  EXPECT_FLOAT_EQ(animator_->Owner().Rotation(), 2);
}

TEST_F(AnimatorTest, DrivesLooksAndBoundFields) {
  // SeenRenderers needs a camera to see anything.
  Spawn("<object><Camera/></object>");
  MakeFigure(R"(
    <clip name="x">
      <track path="Body" color="#000000, #ff0000" frames="Fixture/shapes" alpha="1, 0"
             SpriteRenderer.sortingOrder="0, 8"/>
      <track path="Arm" active="true, false"/>
    </clip>)");
  const auto renderer = body_->Get<SpriteRenderer>();
  const SpritePtr rest = renderer->sprite;

  PlayFor("x", 0.75f);
  EXPECT_EQ(renderer->color, (Color{0.75f, 0, 0, 1}));
  EXPECT_EQ(renderer->sortingOrder, 6);
  EXPECT_NE(renderer->sprite, rest);
  // The animated alpha is kept apart from the renderer's color, whose own alpha stays 1 above.
  EXPECT_EQ(SeenRenderers().at(0).alpha, 0.25f);
  EXPECT_FALSE(arm_->IsActive());

  // Play alone restores everything the old clip drove; no step of time is needed.
  animator_->Play("idle");
  EXPECT_EQ(renderer->sprite, rest);
  EXPECT_EQ(renderer->color, Color::White());
  EXPECT_TRUE(arm_->IsActive());
}

TEST_F(AnimatorTest, BlendsIntoACopiedClip) {
  MakeFigure(R"(<clip name="x" from="Fixture/Stepper#hurt" blend="0.2"/>)");
  animator_->Advance(0.5f);
  PlayFor("x", 0.1f);
  // Half of the 0.2 second blend has passed: the arm is midway between the 50 that idle had
  // reached and its rest of 10.
  EXPECT_FLOAT_EQ(arm_->Rotation(), 30);
  animator_->Advance(0.1f);
  EXPECT_FLOAT_EQ(arm_->Rotation(), 10);
}

TEST_F(AnimatorTest, ACopiedClipLeavesByTheTransitionsFromItsOwnName) {
  MakeFigure(R"(<clip name="x" from="#idle"/><transition from="x" to="run" trigger="go"/>)");
  animator_->SetFloat("speed", 1);
  // Speed and attack would both lead out of idle, but x copies only its motion and not its
  // transitions. The arm's 50 shows that the motion was copied.
  animator_->SetTrigger("attack");
  PlayFor("x", 0.5f);
  EXPECT_EQ(animator_->State(), "x");
  EXPECT_FLOAT_EQ(arm_->Rotation(), 50);

  animator_->SetTrigger("go");
  animator_->Advance(0.1f);
  EXPECT_EQ(animator_->State(), "run");
}

TEST_F(AnimatorTest, ATransitionAtTheEndWaitsUntilTheClipHasPlayedOnce) {
  MakeFigure(R"(
    <clip name="x" length="0.5" loop="true"/>
    <transition from="x" to="hurt" atEnd="true"/>)");
  // The clip lasts 0.5 seconds: at 0.3 it is still in its first pass, and at 0.6 that pass is
  // over.
  PlayFor("x", 0.3f);
  EXPECT_EQ(animator_->State(), "x");
  animator_->Advance(0.3f);
  EXPECT_EQ(animator_->State(), "hurt");
}

TEST_F(AnimatorTest, ATriggerWaitsUntilItIsUsedUpOrReset) {
  MakeFigure();
  animator_->Play("hurt");
  animator_->SetTrigger("attack");
  RunSeconds(0.3);
  // The trigger does not break into hurt. It stays set until a state that answers to it is
  // reached, and is then used up, so just one hit follows.
  EXPECT_EQ(animator_->State(), "hurt");
  RunSeconds(2);
  EXPECT_EQ(std::ranges::count(listener_->notes, "hit"), 1);

  animator_->SetTrigger("attack");
  animator_->ResetTrigger("attack");
  RunFrames();
  EXPECT_EQ(animator_->State(), "idle");
}

TEST_F(AnimatorTest, NoEventIsSkippedInALongStep) {
  MakeFigure();
  animator_->speed = 3;
  animator_->SetTrigger("attack");
  // At speed 3 this is 0.6 seconds of clip time in one step: 0.1 plays the whole attack, and the
  // remaining 0.5 is carried over into idle.
  animator_->Advance(0.2f);
  EXPECT_THAT(listener_->notes, ElementsAre("begin", "hit", "follow", "end"));
  EXPECT_EQ(animator_->State(), "idle");
  EXPECT_NEAR(animator_->NormalizedTime(), 0.5f, 1e-5f);

  animator_->SetFloat("speed", 1);
  animator_->Advance(1);
  EXPECT_EQ(std::ranges::count(listener_->notes, "step"), 3);
}

TEST_F(AnimatorTest, AnInterruptedClipSendsNoMoreEvents) {
  // Ways to cut a clip short, each run from inside the clip's own event while the animator is
  // still in the middle of a step.
  const std::function<void()> interruptions[] = {
      [&] { animator_->SetTrigger("hurt"); },
      [&] { animator_->Play("hurt"); },
      [&] { animator_->SetController(listener_->spare); },
      [&] { figure_->SetActive(false); },
      [&] { figure_->DestroyImmediately(); },
  };
  for (const auto& interrupt : interruptions) {
    MakeFigure();
    std::string last;
    // Holds references to variables of this loop pass. No frames are run here, so earlier figures
    // are not advanced and cannot call handlers whose variables are gone.
    listener_->onNote = [&](const std::string& note) {
      last = note;
      if (note == "hit") interrupt();
    };
    PlayFor("attack", 1);
    EXPECT_EQ(last, "hit");
  }
}

TEST_F(AnimatorTest, GoesOnWithoutAPartThatIsLost) {
  MakeFigure(R"(<clip name="x" loop="true"><track path="Arm, Body" rotation="0, 8"/></clip>)");
  PlayFor("x", 0.25f);
  arm_->Destroy();
  // Completes the destruction, but also moves the animator on by a frame, so the rotation below is
  // worked out from the normalized time and not written as 4.
  RunFrames();
  animator_->Advance(0.25f);
  EXPECT_FALSE(arm_);
  EXPECT_FLOAT_EQ(body_->Rotation(), 8 * animator_->NormalizedTime());
}

TEST_F(AnimatorTest, FollowsItsSpeedAndItsClock) {
  MakeFigure();
  animator_->speed = 0;
  RunFrames(10);
  EXPECT_EQ(animator_->NormalizedTime(), 0);

  animator_->speed = 2;
  Time::SetScale(0);
  RunFrames(10);
  EXPECT_EQ(animator_->NormalizedTime(), 0);

  animator_->unscaled = true;
  // 15 frames are a quarter of a second, and speed 2 makes that half of the clip, even with game
  // time stopped.
  RunFrames(15);
  EXPECT_NEAR(animator_->NormalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, PlaysInReverseAndStaysAtTheBeginning) {
  MakeFigure(R"(
    <clip name="x" length="4" speed="2" next="idle"><track path="Arm" rotation="0, 8"/></clip>)");
  // The length counts the clip's own speed: 4 / 2 = 2 seconds.
  EXPECT_EQ(animator_->ClipLength("x"), 2);
  animator_->PlayReversed("x");
  animator_->Advance(0.5f);
  // Half a second at speed 2 goes back 1 of 4 from the end, which leaves 8 * 3 / 4 = 6.
  EXPECT_FLOAT_EQ(arm_->Rotation(), 6);
  animator_->Advance(5);
  // Playing backwards stops at the beginning and does not go on to the next clip.
  EXPECT_EQ(arm_->Rotation(), 0);
}

TEST_F(AnimatorTest, StartsAfreshWhenReactivatedOrGivenAnotherController) {
  MakeFigure();
  animator_->SetFloat("speed", 1);
  animator_->Advance(0.5f);
  animator_->SetTrigger("hurt");
  figure_->SetActive(false);
  figure_->SetActive(true);
  EXPECT_EQ(body_->LocalPosition().y, 1);
  RunFrames(10);
  // Reactivation has dropped both the speed and the waiting trigger, either of which would have
  // led out of idle.
  EXPECT_EQ(animator_->State(), "idle");

  animator_->SetController(listener_->spare);
  EXPECT_EQ(arm_->Rotation(), 10);
  // The spare clip applies at once, and its move is added to the rest position: 1 + 9 = 10.
  EXPECT_EQ(body_->LocalPosition().y, 10);

  animator_->Play("idle");
  // The new controller has no such clip, which is reported and not thrown.
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("no clip \"idle\"")));
}

TEST_F(AnimatorTest, FaultsInAControllerAreLoadErrors) {
  for (const std::string_view fault : {
           R"(<clip name="x" next="nowhere"/>)",
           R"(<clip name="x" from="#nowhere"/>)",
           R"(<clip name="x" length="0"/>)",
           R"(<clip name="x"><track wobble="1"/></clip>)",
           R"(<clip name="x"><track turn="0.5: 1, 0.2: 2"/></clip>)",
           R"(<clip name="x"><track turn="0, 1 easeSideways"/></clip>)",
           R"(<clip name="x"><track SpriteRenderer.blend="additive"/></clip>)",
           R"(<clip name="x"><event at="2" call="Note"/></clip>)",
           R"(<transition to="idle" when="speed = 1"/>)",
       }) {
    // A fault must surface while the figure is being loaded, not when the clip is first played.
    EXPECT_THAT([&] { MakeFigure(fault); }, ThrowsMessage<LoadError>(HasSubstr("test.xml:7")))
        << fault;
  }
}

}  // namespace
