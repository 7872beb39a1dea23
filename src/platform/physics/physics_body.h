// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class Collider;

// The settings that all bodies share.
struct Physics {
  static constexpr Vec3 kNormalGravity{0, -9.8f, 0};

  static Vec3 Gravity();
  static void SetGravity(Vec3 gravity);
};

// Moves its object by a velocity, in world units a second of game time. Nothing but gravity ever
// changes the velocity, and bodies pass through one another.
class PhysicsBody : public Component {
 public:
  void Bind(Binder& bind) override;

  Vec2 velocity{0};
  float gravityScale = 0;
  // When the object's collider begins to overlap another on the same layer, both objects get the
  // message "OnTriggerEnter" with the other, a Ref<SceneObject>.
  bool trigger = false;

 private:
  friend void RunPhysics();

  void OnEnable() override;
  void OnDisable() override;

  void Move(float seconds);
  void SenseContacts(const std::vector<Ref<Collider>>& colliders);

  std::vector<Ref<Collider>> touching_;
};
