// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The formulas of growth and prices, which screens, rules and the server must agree on.

#include <optional>
#include <span>

#include "network/models/growth_models.h"
#include "network/models/unit_models.h"

// The index of the first total above the experience, or the last index when there is none.
int LevelForExp(std::span<const int> totals, int exp);

// Each special composition raises the master's max_level.
int UnitLevelCap(int maxLevel, int scCount);

// Experience beyond the unit's level cap is lost. Throws RuleError with NOT_FOUND_MASTER_DATA, and
// changes nothing, when the new total or the cap lies outside the table.
void GainUnitExp(rows::OwnedUnit& unit, int maxLevel, std::span<const rows::ExpLevel> table,
                 int exp);

// What the experience that a material unit gives depends on.
struct CompositionInput {
  int rareExp = 0;      // for the material's rarity
  int materialExp = 0;  // its own experience, of which half passes on
  int scPercent = 0;    // for its special compositions
  int eventPercent = 0;
};

// The values that the experience is worked out through, in their order.
struct CompositionSteps {
  float rareExp = 0;
  float levelExp = 0;  // the part of the material's own experience that passes on
  float scRate = 0;    // the special compositions' bonus as a fraction
  int resultExp = 0;   // before the event's bonus
  int exp = 0;
};

CompositionSteps CompositionExpSteps(const CompositionInput& input);
int CompositionExp(const CompositionInput& input);

// The first row that matches.
std::optional<int> UnitSellPrice(std::span<const rows::SellPrice> prices, int rare, int level);
