// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/units/master_unit_effect.h"

#include "battle/units/unit.h"
#include "platform/engine/binder.h"
#include "platform/render/visual.h"

void MasterUnitEffect::ChainUnit(Unit& unit) {
  unitObject_ = unit;
  Owner().SetParent(unit.Owner());
  Owner().SetLocalScale(Vec3(1));
  Owner().SetPosition(unit.GetCenter());
  // The unit sorts its whole tree next, and 0 ends up below every part of the figure.
  for (const auto& renderer : Owner().GetAllInChildren<Renderer>(true)) renderer->sortingOrder = 0;
}

REGISTER_COMPONENT(MasterUnitEffect);
