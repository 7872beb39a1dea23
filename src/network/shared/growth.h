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

int CompositionExp(const CompositionInput& input);

// The first row that matches.
std::optional<int> UnitSellPrice(std::span<const rows::SellPrice> prices, int rare, int level);
