// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the starts of all five modes share. Each mode checks its own unlock first.

#include "network/records/battle_records.h"
#include "server/functions/battles/battle_log.h"

namespace server {

// Refuses a team that does not exist or is empty, and otherwise makes it the current one.
void FieldTeam(const Player& player, int teamId);

// Fields the team, takes the stamina and the helper's fee, and opens the battle.
rows::BattleStart StartBattle(const Context& context, const Battle& battle,
                              const std::string& helperId);

// What a player's upgrades are worth, and what three upgrades of one level are.
rows::BattleUpgrades UpgradesOf(const Context& context, const Player& player);
rows::BattleUpgrades UpgradesAtLevel(const Context& context, int level);

}  // namespace server
