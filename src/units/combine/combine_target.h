// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/player_unit_data.h"

namespace rows {
struct Composition;
}

// The unit that the combine scene raises. None when the scene was opened without one.
const UnitDataPtr& CombineTarget();

// The target's highest level once it has taken in this many more copies of itself.
int CombineTargetCap(int moreCopies);

// Copies a composition's answer into the profile. The unit that grew becomes the target.
void TakeComposition(const rows::Composition& answer);
