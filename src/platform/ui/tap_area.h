// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/render/collider.h"

// Lets the widget or panel of its object be touched. SetEnabled(false) lets touches go past it.
// Fields: size, offset, padding, passThrough.
class TapArea : public Collider {
 public:
  // Gives the object a tap area unless it has a collider.
  static void Ensure(SceneObject& object);

  Rect LocalBounds() const override;
  void Bind(Binder& bind) override;

  std::optional<Vec2> size;  // in place of the widget's rectangle, around the object
  Vec2 offset{0};
  float padding = 0;  // added on every side
};
