// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

// Says how many stages lie along the road of one area. It sits on the road's template.
class MapPathItem : public Component {
 public:
  void Bind(Binder& bind) override;

  int stageCount_ = 0;
};

// Puts the areas' roads into the scene.
class MapPaths : public Component {
 public:
  static std::vector<int> StagesPerWorld();
  // Worlds count from 1.
  static std::vector<Vec3> Nodes(int worldId);

 private:
  void Start() override;
};
