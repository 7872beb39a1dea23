// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/shared/growth.h"

#include <algorithm>
#include <cmath>

#include "network/shared/game_values.h"
#include "network/shared/rule_error.h"

namespace {

// A float, so that the products below stay in single precision. A double would widen them and
// could move a result across a half.
constexpr float kPercent = 0.01f;

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundToEven(float value) {
  return static_cast<int>(std::nearbyint(value));
}

// Steps back from the first row whose total exceeds exp, so the totals must ascend. With totals 0,
// 100 and 250, an exp of 100 gives the row of 100. An exp of 250 has no row above it and throws,
// as does one below the first total. The result refers into the table.
const rows::ExpLevel& ReachedRow(std::span<const rows::ExpLevel> table, std::int64_t exp) {
  const auto next = std::ranges::find_if(table, [exp](const auto& row) { return row.total > exp; });
  if (next == table.begin() || next == table.end()) {
    throw RuleError(TemplateText::NOT_FOUND_MASTER_DATA);
  }
  return *std::prev(next);
}

// Searches from the back, because a level may span several rows and the highest total is the one
// wanted.
const rows::ExpLevel& LastRowOfLevel(std::span<const rows::ExpLevel> table, int level) {
  const auto row = std::ranges::find(table.rbegin(), table.rend(), level, &rows::ExpLevel::level);
  if (row == table.rend()) throw RuleError(TemplateText::NOT_FOUND_MASTER_DATA);
  return *row;
}

}  // namespace

// With totals 0, 100 and 250, an exp of 100 gives 2, and 300 gives 2 as well, the last index. An
// empty table gives -1.
int LevelForExp(std::span<const int> totals, int exp) {
  const auto next = std::ranges::find_if(totals, [exp](int total) { return total > exp; });
  return static_cast<int>(std::min(next - totals.begin(), std::ssize(totals) - 1));
}

int UnitLevelCap(int maxLevel, int scCount) {
  return maxLevel + scCount * TemplateText::SPECIAL_COMPOSITION_LEVEL;
}

void GainUnitExp(rows::OwnedUnit& unit, int maxLevel, std::span<const rows::ExpLevel> table,
                 int exp) {
  const int cap = UnitLevelCap(maxLevel, unit.sc_count);
  // Added in 64 bits, since the sum of two ints may overflow before the table is consulted.
  const std::int64_t total = std::int64_t{unit.exp} + exp;
  const int level = ReachedRow(table, total).level;
  // Both lookups that can throw are done before anything is assigned, which keeps the unit
  // unchanged on failure. At the cap, the experience becomes the total of the cap's last row.
  unit.exp = level < cap ? static_cast<int>(total) : LastRowOfLevel(table, cap).total;
  unit.level = std::min(level, cap);
}

// Single precision and the order of the steps decide how halves fall.
CompositionSteps CompositionExpSteps(const CompositionInput& input) {
  // Each rounding feeds the next step. For rareExp 100, materialExp 25, scPercent 20 and
  // eventPercent 100, half of 25 rounds to 12, 112 * 1.2 rounds to 134, and doubling gives 268.
  // Rounding only at the end would give 270.
  CompositionSteps steps;
  steps.rareExp = static_cast<float>(input.rareExp);
  steps.levelExp = static_cast<float>(RoundToEven(input.materialExp * 0.5f));
  steps.scRate = static_cast<float>(input.scPercent) * kPercent;
  steps.resultExp = RoundToEven((steps.rareExp + steps.levelExp) * (steps.scRate + 1));
  steps.exp = RoundToEven((input.eventPercent * kPercent + 1) * steps.resultExp);
  return steps;
}

int CompositionExp(const CompositionInput& input) {
  return CompositionExpSteps(input).exp;
}

// Gives nothing for an unlisted pair, so a caller can tell a missing row from a price of 0.
std::optional<int> UnitSellPrice(std::span<const rows::SellPrice> prices, int rare, int level) {
  for (const rows::SellPrice& row : prices) {
    if (row.rare == rare && row.level == level) return row.price;
  }
  return std::nullopt;
}
