// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "platform/engine/component.h"

// The point at a fraction, clamped to 0..1, of a smooth line through the nodes. Every segment takes
// an equal share, whatever its length. Throws when there are no nodes.
Vec3 PointOnPath(std::span<const Vec3> nodes, float fraction);
void PutOnPath(SceneObject& object, std::span<const Vec3> nodes, float fraction);

// A path that a template lays out and the game finds by its name.
class TweenPath : public Component {
 public:
  // The world nodes of the path of that name, on an active object or not. None when there is none.
  static std::vector<Vec3> Find(std::string_view name);

  std::vector<Vec3> WorldNodes() const;
  void Bind(Binder& bind) override;

  std::string pathName;
  std::vector<Vec3> nodes;
};
