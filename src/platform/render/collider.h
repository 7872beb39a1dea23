// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/render/visual.h"

// An area that can be touched or run into.
class Collider : public Visual {
 public:
  virtual Rect LocalBounds() const = 0;
  virtual bool ContainsLocal(Vec2 point) const { return LocalBounds().Contains(point); }
  Rect WorldBounds() const { return Owner().LocalToWorld() * LocalBounds(); }

  void Bind(Binder& bind) override;

  // A touch that lands here also reaches what lies below.
  bool passThrough = false;
};

class BoxCollider : public Collider {
 public:
  Rect LocalBounds() const override { return Rect::Around(offset, size); }
  void Bind(Binder& bind) override;

  Vec2 offset{0};
  Vec2 size{1};
};

class CircleCollider : public Collider {
 public:
  Rect LocalBounds() const override { return Rect::Around(offset, Vec2(radius * 2)); }
  bool ContainsLocal(Vec2 point) const override;
  void Bind(Binder& bind) override;

  Vec2 offset{0};
  float radius = 0.5f;
};
