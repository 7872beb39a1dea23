// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "server/functions/context.h"

namespace server {

// What the running booster and the complete treasures add to experience.
struct ExpBonus {
  int playerPercent = 0;
  int unitPercent = 0;
};

ExpBonus ExpBonusOf(const Context& context, const Player& player);

// The amount plus that share of it, rounded down.
int Raised(int amount, int percent);

// The ids of the treasure pieces that the player has found.
std::vector<int> TreasurePieces(const Player& player);

}  // namespace server
