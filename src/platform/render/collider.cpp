// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/collider.h"

#include "platform/engine/binder.h"

void Collider::Bind(Binder& bind) {
  BIND_FIELD(passThrough);
}

void BoxCollider::Bind(Binder& bind) {
  // The base class binds the fields all colliders share, which would otherwise be missing here.
  Collider::Bind(bind);
  BIND_FIELD(offset);
  BIND_FIELD(size);
}

bool CircleCollider::ContainsLocal(Vec2 point) const {
  // The edge counts as inside, but the corners of LocalBounds do not: with radius 1, (0.8, 0.8)
  // lies about 1.13 away.
  return std::hypot(point.x - offset.x, point.y - offset.y) <= radius;
}

void CircleCollider::Bind(Binder& bind) {
  Collider::Bind(bind);
  BIND_FIELD(offset);
  BIND_FIELD(radius);
}

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
