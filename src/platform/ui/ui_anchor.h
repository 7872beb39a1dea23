// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"
#include "platform/ui/anchors.h"

// Hangs its object on a side or a corner of the screen or of another rectangle.
// Fields: side, offset, target (see AnchorTarget).
class UIAnchor : public Component {
 public:
  // Happens by itself, as for UIRect::UpdateAnchors.
  void UpdatePosition();
  void Bind(Binder& bind) override;

  UISide side = UISide::center;
  Vec2 offset{0};
  AnchorTarget target;

 private:
  void OnCreate() override;
  void OnEnable() override { UpdatePosition(); }

  std::optional<Vec2> placedAt_;
};
