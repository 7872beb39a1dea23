// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/functions/battles/bonuses.h"

#include "network/models/player_models.h"
#include "network/models/stage_models.h"
#include "network/shared/template_text.h"
#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"

namespace server {
namespace {

using namespace TemplateText;

// Works out the percentages that boosters and complete treasures add to experience, and applies
// such a percentage to an amount. ExpBonusOf adds all shares for the player and for the units
// separately; they are summed, not multiplied with each other. Raised then applies a sum in one
// step.
constexpr int kWhole = 100;

// The sum over the complete treasures that have this effect.
int TreasurePercent(const Context& context, const std::vector<int>& pieces, int effect) {
  const auto isOwned = [&](int piece) { return std::ranges::count(pieces, piece) > 0; };
  int percent = 0;
  for (const rows::TreasureSet& treasure : TitleRows<BigTreasure>(context)) {
    // A treasure counts only when all its pieces are owned; one missing piece gives nothing, not a
    // part of the value.
    if (treasure.func == effect && std::ranges::all_of(treasure.Pieces(), isOwned))
      percent += treasure.value;
  }
  return percent;
}

// Several running boosters of one category still give the percentage once.
int BoosterPercent(const Context& context, const Player& player, std::string_view category,
                   int percent) {
  const bool running =
      std::ranges::any_of(Load<PlayerBoosterModel>(player).field, [&](const auto& booster) {
        return booster.category == category && SecondsUntil(context, booster.expiry_at) > 0;
      });
  return running ? percent : 0;
}

}  // namespace

ExpBonus ExpBonusOf(const Context& context, const Player& player) {
  const std::vector<int> pieces = TreasurePieces(player);
  // This booster serves both sides, so it is the starting value of both sums.
  const int both =
      BoosterPercent(context, player, BOOSTER::PLAYER_UNIT_EXP, BOOSTER_VALUE::PLAYER_UNIT_EXP);
  ExpBonus bonus = {both, both};
  bonus.playerPercent +=
      BoosterPercent(context, player, BOOSTER::PLAYER_EXP, BOOSTER_VALUE::PLAYER_EXP);
  bonus.playerPercent += TreasurePercent(context, pieces, TREASURE_FUNC::PLAYER_ADD_EXP_UP);
  bonus.unitPercent += BoosterPercent(context, player, BOOSTER::UNIT_EXP, BOOSTER_VALUE::UNIT_EXP);
  bonus.unitPercent += TreasurePercent(context, pieces, TREASURE_FUNC::UNIT_ADD_EXP_UP);
  return bonus;
}

int Raised(int amount, int percent) {
  // Widened to 64 bits before multiplying, so that a large amount does not overflow. 155 raised by
  // 25 is 155 * 125 / 100 = 193.75, which becomes 193.
  return static_cast<int>(std::int64_t{amount} * (kWhole + percent) / kWhole);
}

std::vector<int> TreasurePieces(const Player& player) {
  const auto owned = Load<PlayerTreasureModel>(player);
  std::vector<int> pieces;
  for (const rows::OwnedTreasure& piece : owned.field) pieces.push_back(piece.small_treasure);
  return pieces;
}

}  // namespace server
