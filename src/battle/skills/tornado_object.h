// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class UnitManager;

// A pooled whirlwind that crosses the lane and sweeps one team back to its tower.
class TornadoObject : public Component {
 public:
  void InitTornado(Ref<UnitManager> enemyTeam, Vec3 from, Vec3 to);

 private:
  void Update() override;
  // Also when the battle is reset while it blows.
  void OnDisable() override;

  void OnCompelteTornado();

  Ref<UnitManager> enemyTeam_;
  Ref<UnitManager> caster_;
  float direction = 1;
};
