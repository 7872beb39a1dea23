// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/pool/spawn_pool.h"

// Units and towers.
inline SpawnPool& UnitPool() {
  return SpawnPool::Named("UnitPool");
}

// Effects, missiles, gauges, auras and the tornado.
inline SpawnPool& OtherPool() {
  return SpawnPool::Named("OtherPool");
}
