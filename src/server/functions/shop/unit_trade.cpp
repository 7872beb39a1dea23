// SPDX-License-Identifier: GPL-3.0-or-later
// Parting with a unit: for coins, or as material that another unit grows on.

#include "network/models/growth_models.h"
#include "network/records/api_command.h"
#include "network/records/team_records.h"
#include "network/shared/growth.h"
#include "network/shared/template_text.h"
#include "server/functions/common/holdings.h"
#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"
#include "server/functions/registry.h"

namespace server {
namespace {

using namespace TemplateText;

constexpr int kCoinsPerMaterialLevel = 100;

rows::OwnedUnit& FindUnit(PlayerUnitModel& units, std::int64_t id) {
  rows::OwnedUnit* unit = FindRow(units.field, &rows::OwnedUnit::id, id);
  if (!unit) Refuse(NOT_FOUND_PLAYER_UNIT);
  return *unit;
}

// Removes the unit from the player's box. A member of any team must stay.
rows::OwnedUnit GiveUp(const Player& player, std::int64_t id) {
  auto units = Load<PlayerUnitModel>(player);
  const rows::OwnedUnit unit = FindUnit(units, id);
  const auto teams = Load<PlayerTeamModel>(player);
  for (const rows::Team& team : teams.field) {
    if (std::ranges::count(team.slot, id) > 0) Refuse(HAVE_TEAM_ID);
  }
  std::erase_if(units.field, [id](const rows::OwnedUnit& owned) { return owned.id == id; });
  Store(player, units);
  return unit;
}

std::vector<rows::Coins> SellUnit(Context& context, const APIPlayerUnitSellReq& request) {
  Holdings holdings(context);
  const rows::OwnedUnit unit = GiveUp(holdings.Owner(), request.unit_unique_id);
  const std::optional<int> price = UnitSellPrice(
      TitleRows<UnitSellPriceModel>(context), UnitMaster(context, unit.unit_id).rare, unit.level);
  if (!price) RefuseAsUnknown();
  holdings.Grant({COIN, 0, *price});
  return {WithBalances(rows::Coins(), holdings.Balances())};
}
REGISTER_OLD_ROAD_COMMAND(APICommand::PLAYER_UNIT_SELL, SellUnit);

// The tables give no bonus for a material's special compositions.
int ExpFrom(const Context& context, const rows::OwnedUnit& material) {
  const int rare = UnitMaster(context, material.unit_id).rare;
  const auto& rareExps = TitleRows<CompositionRareExp>(context);
  return CompositionExp(
      {.rareExp = Known(FindRow(rareExps, &rows::RareExp::rare, rare)).exp,
       .materialExp = material.exp,
       .eventPercent = EventPercent(context, Define::EventType::COMPOSITION_UNIT_EXP)});
}

// The price is the server's own, whatever the request says.
std::vector<rows::Composition> CombineUnits(Context& context,
                                            const APIPlayerUnitCompositionReq& request) {
  if (request.base_unit == request.material_unit) Refuse(DUPLICATE_UNIT_ID);
  Holdings holdings(context);
  const rows::OwnedUnit material = GiveUp(holdings.Owner(), request.material_unit);
  holdings.SpendCoins(material.level * kCoinsPerMaterialLevel);

  auto units = Load<PlayerUnitModel>(holdings.Owner());
  rows::OwnedUnit& base = FindUnit(units, request.base_unit);
  if (base.unit_id == material.unit_id) base.sc_count = std::min(base.sc_count + 1, MAX_SC_COUNT);
  TrainUnit(context, base, ExpFrom(context, material));
  Store(holdings.Owner(), units);
  return {{.unit_info = {{base.id, base.unit_id, base.exp, base.level, base.sc_count}},
           .player = {WithBalances(rows::Coins(), holdings.Balances())}}};
}
REGISTER_OLD_ROAD_COMMAND(APICommand::PLAYER_UNIT_COMPOSITION, CombineUnits);

}  // namespace
}  // namespace server
