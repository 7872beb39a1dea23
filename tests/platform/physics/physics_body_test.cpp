// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/physics_body.h"

#include <gmock/gmock.h>

#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "support/engine_test.h"

namespace {

using ::testing::ElementsAre;

// Notes what its object runs into.
class ContactLog : public Component {
 public:
  // Binding gives the method a name to be called by; nothing in these tests calls it directly.
  void Bind(Binder& bind) override { BIND_METHOD(OnTriggerEnter); }
  void OnTriggerEnter(Ref<SceneObject> other) { names.push_back(other->Name()); }

  std::vector<std::string> names;
};

// Registration lets templates write <ContactLog/>.
REGISTER_COMPONENT(ContactLog);

using PhysicsBodyTest = EngineTest;

TEST_F(PhysicsBodyTest, MovesByItsVelocityOnGameTimeAndRestsExactly) {
  // The scale mirrors and doubles the object, but must not turn or stretch its velocity.
  const auto walker = Spawn(R"(<object scale="-2 2"><PhysicsBody velocity="3 0"/></object>)");
  Time::SetScale(2);
  // Half a second at time scale 2 is one game second, so a velocity of 3 covers 3 units.
  RunFrames(30);
  const Vec3 reached = walker->Position();
  EXPECT_NEAR(reached.x, 3, 1e-4f);

  walker->Get<PhysicsBody>()->velocity.x = 0;
  RunFrames(30);
  EXPECT_EQ(walker->Get<PhysicsBody>()->velocity, Vec2(0));
  // Compared exactly: a body at rest must not creep by even a rounding error.
  EXPECT_EQ(walker->Position(), reached);
}

TEST_F(PhysicsBodyTest, FallsWithTheGravitySetting) {
  const auto stone = Spawn(R"(<object><PhysicsBody gravityScale="0.5"/></object>)");
  Physics::SetGravity({0, -60, 0});
  RunFrames(60);
  // Half of 60 is 30, and 30 / 2 * 1 * 1 = 15 units in one second. Adding up 60 frame steps can
  // give 15.25, hence the wide tolerance.
  EXPECT_NEAR(stone->Position().y, -15, 0.3f);
}

TEST_F(PhysicsBodyTest, ATriggerTellsBothSidesOnceForEachContact) {
  const auto course = Spawn(R"(
    <object>
      <object name="Coin" at="5 0">
        <PhysicsBody trigger="true" velocity="-5 0"/> <CircleCollider/> <ContactLog/>
      </object>
      <object name="Runner"><BoxCollider/> <ContactLog/></object>
      <object name="Twin" at="-3 0.9">
        <PhysicsBody trigger="true"/> <CircleCollider/> <ContactLog/>
      </object>
      <object name="Overhead" at="2 1.1"><BoxCollider/></object>
      <object name="Off" at="2 0"><BoxCollider enabled="false"/></object>
      <object name="Button" at="2 0" layer="UI"><BoxCollider/></object>
    </object>)");
  // The coin travels from x = 5 to x = -5. It meets Runner at 0 and then Twin, 0.9 above its path
  // near -3, but passes under Overhead at 1.1. The disabled collider and the one on the UI layer
  // lie right in its way and must not count.
  RunSeconds(2);

  const auto contactsOf = [&](std::string_view name) {
    return course->FindChild(name)->Get<ContactLog>()->names;
  };
  // Each overlap lasts several frames but is noted once.
  EXPECT_THAT(contactsOf("Coin"), ElementsAre("Runner", "Twin"));
  EXPECT_THAT(contactsOf("Runner"), ElementsAre("Coin"));
  EXPECT_THAT(contactsOf("Twin"), ElementsAre("Coin"));
}

}  // namespace
