// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class Unit;

// The aura of a master unit.
class MasterUnitEffect : public Component {
 public:
  // From now on it goes where the unit goes, behind its figure.
  void ChainUnit(Unit& unit);
  Color GetUnitColor() const { return Color::White(); }

 private:
  Ref<Unit> unitObject_;
};
