// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/functions/common/player_data.h"

#include "network/models/growth_models.h"
#include "network/shared/growth.h"
#include "network/shared/template_text.h"
#include "server/functions/common/master_data.h"
#include "server/functions/registry.h"

namespace server {

// Shared steps for functions that work on a player's record: guards that end the call through
// Refuse, and readers that load a model from the record each time they run. A guard leaves by
// exception, so its caller has no result to check. TrainUnit changes only the unit it is handed,
// and storing that unit is left to the caller.
Player RegisteredCaller(const Context& context) {
  Player player = context.Caller();
  if (!player.IsRegistered()) Refuse(TemplateText::NOT_REGIST_PLAYER);
  return player;
}

bool IsInTutorial(const Player& player) {
  return player.Int(UserKey::kTutorialStep) < kLastTutorialStep;
}

std::vector<rows::OwnedUnit> TeamMembers(const Player& player, int teamId) {
  const auto teams = Load<PlayerTeamModel>(player);
  const rows::Team* team = FindRow(teams.field, &rows::Team::team_id, teamId);
  if (!team) return {};

  const auto units = Load<PlayerUnitModel>(player);
  std::vector<rows::OwnedUnit> members;
  for (const std::int64_t id : team->slot) {
    const rows::OwnedUnit* unit = FindRow(units.field, &rows::OwnedUnit::id, id);
    // A unit named by two slots counts once, and an id that matches no owned unit is skipped, so
    // the team can be shorter than its slots.
    if (unit && !FindRow(members, &rows::OwnedUnit::id, id)) members.push_back(*unit);
  }
  return members;
}

void RequireRoomForUnits(const Context& context, const Player& player) {
  if (std::ssize(Load<PlayerUnitModel>(player).field) >= CommonValues(context).max_unit_count) {
    Refuse(TemplateText::OVER_PLAYER_UNIT_COUNT);
  }
}

void TrainUnit(const Context& context, rows::OwnedUnit& unit, int exp) {
  const auto& table = TitleRows<UnitExpModel>(context);
  // The table's last total only marks its end, so a large gain has to stop short of it.
  const int gain = std::min(exp, table.at(table.size() - 1).total - 1 - unit.exp);
  // With a last total of 1000 and a unit at 990, a gain of 50 is cut to 9. A unit at 999 gets 0
  // and stays as it is.
  if (gain > 0) GainUnitExp(unit, UnitMaster(context, unit.unit_id).max_level, table, gain);
}

std::string KeyOf(const Player& player, std::string_view thing) {
  return player.Id() + "/" + std::string(thing);
}

}  // namespace server
