#pragma once

#include "platform/engine/component.h"

class UnitManager;

// The tornado item, which sweeps the other side's units back to their tower.
class TornadoObject : public Component {
 public:
  virtual void InitTornado(Ref<UnitManager> enemyTeam, Vec3 from, Vec3 to) = 0;
};
