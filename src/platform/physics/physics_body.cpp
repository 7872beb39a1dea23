// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/physics_body.h"

#include <glm/geometric.hpp>

#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/engine/roster.h"
#include "platform/engine/scene.h"
#include "platform/engine/system.h"
#include "platform/render/collider.h"

namespace {

// Moves the enabled bodies by their velocity once a frame, then tells objects about overlaps that
// have just begun. Bodies enter and leave the roster through OnEnable and OnDisable, and
// RunPhysics walks it twice: first Move for every body, then SenseContacts for those with trigger
// set. Each body keeps its contacts of the last pass in touching_, so a message goes out when a
// contact starts and not while it lasts.
struct PhysicsSettings {
  Vec3 gravity = Physics::kNormalGravity;
};

// A collider in the world: an upright box, widened on all sides by a radius.
struct Outline {
  explicit Outline(const Collider& collider) : core(collider.WorldBounds()) {
    // Other colliders keep their world bounds and radius 0. A circle becomes a point with a radius
    // scaled by its longer axis: local width 2 with axes of length 1 and 3 gives 1 * 3 = 3.
    if (!dynamic_cast<const CircleCollider*>(&collider)) return;
    const Affine& toWorld = collider.Owner().LocalToWorld();
    const float scale = std::max(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis));
    radius = collider.LocalBounds().width / 2 * scale;
    core = Rect::Around(core.Center(), Vec2(0));
  }

  bool Touches(const Outline& other) const {
    // A gap is 0 where the boxes overlap on that axis. Gaps of 3 and 4 are 5 apart, so radii that
    // add up to 5 still touch.
    const float gapX = std::max({0.0f, core.x - other.core.Right(), other.core.x - core.Right()});
    const float gapY = std::max({0.0f, core.y - other.core.Top(), other.core.y - core.Top()});
    return std::hypot(gapX, gapY) <= radius + other.radius;
  }

  Rect core;
  float radius = 0;
};

bool AreTouching(const Ref<Collider>& a, const Ref<Collider>& b) {
  if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) return false;
  // The list of colliders includes the body's own, which drops out here.
  if (&a->Owner() == &b->Owner() || a->Owner().Layer() != b->Owner().Layer()) return false;
  return Outline(*a).Touches(Outline(*b));
}

// Such an object gets its message from its own SenseContacts; sending it from the other side as
// well would deliver it twice.
bool SensesByItself(const SceneObject& object) {
  const auto body = object.Get<PhysicsBody>();
  return body && body->trigger && body->IsActiveAndEnabled();
}

}  // namespace

Vec3 Physics::Gravity() {
  return PerRun<PhysicsSettings>().gravity;
}

void Physics::SetGravity(Vec3 gravity) {
  PerRun<PhysicsSettings>().gravity = gravity;
}

void RunPhysics() {
  // While game time stands still the contacts stay as they were.
  if (Time::Delta() <= 0) return;
  Roster<PhysicsBody>::ForEach([](PhysicsBody& body) { body.Move(Time::Delta()); });

  std::optional<std::vector<Ref<Collider>>> colliders;
  Roster<PhysicsBody>::ForEach([&](PhysicsBody& body) {
    if (!body.trigger) return;
    // The scene is searched at most once a frame, and not at all without a trigger body.
    if (!colliders) colliders = Scene::FindAll<Collider>();
    body.SenseContacts(*colliders);
  });
}

REGISTER_SYSTEM(Phase::kPhysics, RunPhysics);

void PhysicsBody::Move(float seconds) {
  // Gravity comes first, so the step already uses the new velocity: from rest, with scale 1 and
  // 0.1 seconds, the velocity is -0.98 and the object drops 0.098.
  velocity += Vec2(Physics::Gravity()) * gravityScale * seconds;
  if (velocity != Vec2(0)) Owner().SetPosition(Owner().LocalToWorld().origin + velocity * seconds);
}

void PhysicsBody::SenseContacts(const std::vector<Ref<Collider>>& colliders) {
  const Ref<SceneObject> self = Owner();
  const Ref<Collider> own = Get<Collider>();
  // The list is rebuilt from nothing, so a contact that ended is forgotten and is reported again
  // when it returns.
  const std::vector<Ref<Collider>> before = std::exchange(touching_, {});
  for (const Ref<Collider>& collider : colliders) {
    if (!AreTouching(own, collider)) continue;
    touching_.push_back(collider);
    if (std::ranges::count(before, collider)) continue;

    const Ref<SceneObject> other = collider->Owner();
    self->SendMessage("OnTriggerEnter", other);
    if (other && !SensesByItself(*other)) other->SendMessage("OnTriggerEnter", self);
  }
}

void PhysicsBody::OnEnable() {
  Roster<PhysicsBody>::Join(*this);
}

void PhysicsBody::OnDisable() {
  Roster<PhysicsBody>::Leave(*this);
  // A body that is enabled again reports whatever it touches then as new.
  touching_.clear();
}

void PhysicsBody::Bind(Binder& bind) {
  BIND_FIELD(velocity);
  BIND_FIELD(gravityScale);
  BIND_FIELD(trigger);
}

REGISTER_COMPONENT(PhysicsBody);
