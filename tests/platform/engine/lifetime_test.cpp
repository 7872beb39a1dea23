// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/game_time.h"
#include "platform/engine/probe.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Lifetime = EngineTest;

// Pins down when objects, scenes and tasks begin and end, mostly by comparing the trace that
// probes write with an exact list. Taking the trace empties it, so each expectation covers only
// what happened since the last one. A frame lasts a sixtieth of a second, and much of the work
// waits for one: Start, scene loads and ordinary destruction. The later tests start coroutines and
// timed calls on an owner component and check how its deactivation or destruction affects them.
TEST_F(Lifetime, HooksRunInsideInstantiationButStartWaits) {
  const auto object = Spawn(R"(<object name="A"><Probe/>
      <object name="B" active="false"><Probe/></object></object>)");
  EXPECT_THAT(Probe::TakeTrace(), ElementsAre("A(Clone).Create", "A(Clone).Enable"));
  // Two frames, to show that Start comes once and not in every frame.
  RunFrames(2);
  EXPECT_THAT(Probe::TakeTrace(), ElementsAre("A(Clone).Start"));

  // B is created and enabled at once, but it is switched off again before a frame has run, so its
  // Start waits for the frame after A comes back. A has started already and does not start again.
  object->Child(0)->SetActive(true);
  object->SetActive(false);
  RunFrames();
  object->SetActive(true);
  RunFrames();
  EXPECT_THAT(Probe::TakeTrace(),
              ElementsAre("B.Create", "B.Enable", "A(Clone).Disable", "B.Disable",
                          "A(Clone).Enable", "B.Enable", "B.Start"));
}

TEST_F(Lifetime, ASceneLoadWaitsForTheFrameEndAndKeepsItsOrder) {
  const auto old = SceneObject::Create("Old")->Add<Probe>();
  const auto kept = SceneObject::Create("Kept")->Add<Component>();
  kept->Owner().KeepAcrossScenes();
  Scene::AddLoadListener(*kept, [](int) { Probe::Trace("loaded"); });
  RunFrames();
  Probe::TakeTrace();

  Scene::Load("Fixture/Probes");
  // Load only asks for the scene; the old objects live until the frame ends.
  EXPECT_TRUE(old);
  RunFrames();
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  // The old scene is taken down first, then the new objects are created and enabled parent before
  // child, then the load listeners run, and only then does any Start.
  EXPECT_THAT(Probe::TakeTrace(),
              ElementsAre("Old.Disable", "Old.Destroy", "First.Create", "First.Enable",
                          "Inner.Create", "Inner.Enable", "Last.Create", "Last.Enable", "loaded",
                          "First.Start", "Inner.Start", "Last.Start"));
  EXPECT_TRUE(Scene::Find("First/Inner"));
  EXPECT_FALSE(Scene::Find("Asleep"));
}

TEST_F(Lifetime, DestructionWaitsForTheFrameEndAndEmptiesEveryReference) {
  const auto parent = Spawn(R"(<object><object name="Child"><Probe/></object></object>)");
  const Ref<SceneObject> child = parent->Child(0);
  const Ref<Probe> probe = child->Get<Probe>();

  child->Destroy();
  // Destroy leaves the child in place until the frame ends, so code still running in this frame
  // sees an unchanged tree.
  EXPECT_EQ(parent->ChildCount(), 1);
  RunFrames();
  EXPECT_EQ(parent->ChildCount(), 0);
  EXPECT_FALSE(child);
  // Using an emptied reference throws instead of reaching a destroyed object.
  EXPECT_THROW(probe->Owner(), std::logic_error);

  parent->DestroyImmediately();
  EXPECT_FALSE(parent);
}

TEST_F(Lifetime, AFaultIsReportedWithItsPathAndTheFrameGoesOn) {
  Spawn(R"(<object name="A"><object name="Bad"><Probe throwsOnStart="true"/></object>
      <object name="Good"><Probe/></object></object>)");
  RunFrames();
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("A(Clone)/Bad <Probe>")));
  // The fault in Bad's Start must not keep the objects after it from starting.
  EXPECT_EQ(Probe::TakeTrace().back(), "Good.Start");
}

TEST_F(Lifetime, ALateCallbackStillRunsUnlessItAskedNotTo) {
  Probe& probe = *SceneObject::Create("A")->Add<Probe>();
  int seen = 0;
  // Reads probe.number when it is called, after the object is gone, so it relies on the
  // component's memory lasting as long as the callback: 40 + 2 = 42.
  const auto always = probe.Callback([&](int value) { seen += probe.number + value; });
  const auto whileAlive = probe.WhileAlive([&] { seen = -1; });
  probe.number = 40;
  probe.Owner().Destroy();
  RunFrames(2);

  always(2);
  whileAlive();
  EXPECT_EQ(seen, 42);
}

namespace {

// Notes when its coroutine's frame is freed.
struct Farewell {
  ~Farewell() { Probe::Trace("freed"); }
};

TaskOf<int> Doubled(int value) {
  co_await WaitSeconds(0.5f);
  // Thrown after the wait, so the fault has to travel through the awaiting coroutine and not
  // straight back to the caller.
  if (value < 0) throw std::runtime_error("negative");
  co_return value * 2;
}

Task Count(int value) {
  const Farewell farewell;
  Probe::Trace("began");
  Probe::Trace(std::to_string(co_await Doubled(value)));
}

// The reference is taken by value because a coroutine outlives the call that made it. The object
// destroyed here owns this very task, which may run on to its next co_await and is freed there.
Task DestroyOwnObject(Ref<SceneObject> object) {
  const Farewell farewell;
  co_await NextFrame();
  object->DestroyImmediately();
  Probe::Trace("ran on");
  co_await NextFrame();
  Probe::Trace("never");
}

}  // namespace

class Tasks : public EngineTest {
 protected:
  // Made after the EngineTest part of the fixture is constructed and before the test body runs.
  Ref<Component> owner_ = SceneObject::Create("Owner")->Add<Component>();
};

TEST_F(Tasks, RunOnlyOnceStartedAndPassOnResultsAndFaults) {
  Task task = Count(21);
  // Calling the coroutine runs none of it; the body begins in StartTask.
  EXPECT_THAT(Probe::TakeTrace(), IsEmpty());
  const TaskHandle handle = owner_->StartTask(std::move(task));
  // 29 frames are about 0.483 seconds, just under the half second wait; the thirtieth completes
  // it.
  RunFrames(29);
  EXPECT_THAT(Probe::TakeTrace(), ElementsAre("began"));
  RunFrames();
  EXPECT_THAT(Probe::TakeTrace(), ElementsAre("42", "freed"));
  EXPECT_FALSE(handle.IsRunning());

  owner_->StartTask(Count(-1));
  RunSeconds(1);
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("negative")));
}

TEST_F(Tasks, EndWithTheirObjectButOnlyOnceTheyHaveSuspended) {
  owner_->StartTask(Count(1));
  owner_->Owner().SetActive(false);
  // Activating the owner again does not revive the task, which was freed when the owner was
  // switched off.
  owner_->Owner().SetActive(true);
  RunSeconds(1);
  EXPECT_THAT(Probe::TakeTrace(), ElementsAre("began", "freed"));

  owner_->StartTask(DestroyOwnObject(owner_->Owner()));
  RunFrames(3);
  EXPECT_THAT(Probe::TakeTrace(), ElementsAre("ran on", "freed"));
}

TEST_F(Tasks, TimedCallsFollowGameTimeAndTheirOwner) {
  int soon = 0;
  int ticks = 0;
  Time::SetScale(0);
  // A delay of zero is due even while game time stands still.
  owner_->CallAfter(0, "soon", [&] { ++soon; });
  owner_->CallEvery(1, 1, "tick", [&] { ++ticks; });
  owner_->CallAfter(1, "cancelled", [] { ADD_FAILURE(); });
  owner_->CancelTimedCalls("cancelled");
  RunSeconds(2);
  EXPECT_EQ(soon, 1);
  EXPECT_EQ(ticks, 0);

  Time::SetScale(3);
  owner_->Owner().SetActive(false);
  // One real second at scale 3 is three game seconds, so three ticks. They come although the owner
  // is inactive: timed calls, unlike tasks, end only with its destruction or by cancelling.
  RunSeconds(1);
  EXPECT_EQ(ticks, 3);

  owner_->Owner().Destroy();
  RunSeconds(1);
  EXPECT_EQ(ticks, 3);
}
