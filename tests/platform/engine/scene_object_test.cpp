// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/scene_object.h"

#include "support/engine_test.h"

using SceneObjects = EngineTest;

namespace {

// Where a point of the object's own space lies in the world.
Vec2 WorldOf(const Ref<SceneObject>& object, Vec2 local) {
  return object->LocalToWorld() * local;
}

void ExpectNear(Vec2 found, Vec2 expected, const char* after) {
  EXPECT_NEAR(found.x, expected.x, 1e-5f) << after;
  EXPECT_NEAR(found.y, expected.y, 1e-5f) << after;
}

}  // namespace

// A part's world follows every change above it, also when it was read in between, as drawing reads
// every part after each step; one that leaves the tree keeps the world it had until it moves.
TEST_F(SceneObjects, APartsWorldFollowsEveryMoveAboveItWhenItWasReadBetween) {
  const auto root = Spawn(R"(<object name="Root" at="1 0 0">
      <object name="Arm" at="2 0 0"><object name="Hand" at="0 1 0"/></object></object>)");
  const Ref<SceneObject> arm = root->FindChild("Arm");
  const Ref<SceneObject> hand = arm->FindChild("Hand");
  ExpectNear(WorldOf(hand, {0, 0}), {3, 1}, "placing");

  root->SetLocalPosition({5, 0, 0});
  ExpectNear(WorldOf(hand, {0, 0}), {7, 1}, "moving the root");
  arm->SetLocalScale({2, 3, 1});
  ExpectNear(WorldOf(hand, {1, 0}), {9, 3}, "scaling the arm");
  root->SetLocalAngles({0, 0, 90});
  ExpectNear(WorldOf(hand, {0, 0}), {2, 2}, "turning the root");
  ExpectNear(WorldOf(arm, {0, 0}), {5, 2}, "turning the root, for the arm");
  ExpectNear(Vec2(hand->Position()), {2, 2}, "turning the root, for the hand's position");

  hand->SetParentInPlace(root);
  ExpectNear(WorldOf(hand, {0, 0}), {2, 2}, "taking the hand into the root in place");
  root->SetLocalPosition({6, 0, 0});
  ExpectNear(WorldOf(hand, {0, 0}), {3, 2}, "moving the root after");
}
