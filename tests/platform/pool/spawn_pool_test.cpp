// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pool/spawn_pool.h"

#include "platform/engine/binder.h"
#include "support/engine_test.h"

namespace {

// Starts a task and a timed call in each of its lives.
class PooledThing : public Component {
 public:
  std::vector<Vec3> enabledAt;
  int tasksDone = 0;
  int callsDone = 0;

 private:
  void OnEnable() override {
    // Noting the position here shows whether the pool places an object before it enables it.
    enabledAt.push_back(Owner().Position());
    StartTask(Work());
    CallAfter(0.1f, "call", [this] { ++callsDone; });
  }

  Task Work() {
    co_await WaitSeconds(0.1f);
    ++tasksDone;
  }
};

REGISTER_COMPONENT(PooledThing);

class SpawnPoolTest : public EngineTest {
 protected:
  SpawnPool& pool_ = SpawnPool::Named("OtherPool");
  // The rotation of 20 tells a spawn that keeps the template's rotation from one that asks for 0.
  TemplatePtr thing_ = ParseTemplate(R"(<object rotation="20"><PooledThing/></object>)");
};

TEST_F(SpawnPoolTest, ADespawnedObjectComesBackWithItsState) {
  const auto first = pool_.Spawn(thing_, {1, 2, 0}, 0);
  const auto thing = first->Get<PooledThing>();
  EXPECT_EQ(first->Rotation(), 0);
  first->SetLocalScale(Vec3(3));
  first->SetParent(SceneObject::Create("Elsewhere"));
  pool_.Despawn(first);
  RunSeconds(1);
  // Despawning ends the task before its 0.1 seconds are up, but the timed call still comes while
  // the object waits in the pool.
  EXPECT_EQ(thing->tasksDone, 0);
  EXPECT_EQ(thing->callsDone, 1);

  // Spawning again by the pool's name gives back the same object, with the component's fields and
  // the scale it had. Only its place, rotation and parent are set anew.
  EXPECT_EQ(SpawnPool::Named("OtherPool").Spawn(thing_, {3, 4, 0}), first);
  EXPECT_EQ(thing->enabledAt, (std::vector<Vec3>{{1, 2, 0}, {3, 4, 0}}));
  EXPECT_EQ(first->LocalScale(), Vec3(3));
  EXPECT_EQ(first->Rotation(), 20);
  EXPECT_EQ(first->Parent(), Scene::Find("OtherPool"));
}

TEST_F(SpawnPoolTest, NeverHandsOutAnObjectTwiceOrAWrongOrDoomedOne) {
  EXPECT_FALSE(pool_.Spawn(nullptr));

  const auto first = pool_.Spawn(thing_);
  pool_.Despawn(first);
  // Were the second despawn to count, the object would be waiting twice and the two spawns below
  // would both receive it.
  pool_.Despawn(first);
  EXPECT_FALSE(pool_.IsSpawned(*first));
  EXPECT_NE(pool_.Spawn(ParseTemplate("<object/>")), first);
  EXPECT_EQ(pool_.Spawn(thing_), first);
  // Nothing is waiting now, so a new object has to be made.
  EXPECT_NE(pool_.Spawn(thing_), first);

  pool_.Despawn(first);
  first->Destroy();
  // No frame has run, so the object still exists but is due for destruction, and the pool must
  // pass it over.
  EXPECT_NE(pool_.Spawn(thing_), first);
}

}  // namespace
