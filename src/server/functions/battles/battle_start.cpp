// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/functions/battles/battle_start.h"

#include "network/models/growth_models.h"
#include "network/shared/template_text.h"
#include "server/functions/common/holdings.h"
#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"
#include "server/functions/registry.h"
#include "server/functions/social/people.h"

namespace server {
namespace {

using namespace TemplateText;

// Runs the start that the battle modes share. StartBattle fields the team, takes the stamina,
// engages the helper and then opens the battle in the log; one Holdings object carries the costs
// and the balances that go into the answer. The upgrade functions turn a player's stored levels,
// or one level for all three upgrades, into battle figures through the same table lookup.
constexpr int kFirstUpgradeLevel = 1;

// A video can end a friend's rest early, so the rest is the client's to enforce.
void EngageHelper(const Context& context, Holdings& holdings, const std::string& helperId) {
  // An empty id means that no helper was chosen, so nothing is charged or tagged.
  if (helperId.empty()) return;
  // A helper who is not a friend costs coins and gets no rest; a friend costs nothing but has to
  // rest.
  if (!IsFriend(context, helperId)) return holdings.SpendCoins(HELPER_PRICE);
  // The tags are read first and written back whole, so the other tags, such as the wait for a
  // rematch, survive.
  FriendTags tags = TagsFor(context, helperId);
  tags.help_expiry_at = context.Now().AddDays(FRIEND_HELP_COOL_TIME).ToString();
  SetTagsFor(context, helperId, tags);
}

rows::StartingPlayer StartingRow(Holdings& holdings) {
  const auto counters = holdings.Counters();
  const rows::StartingPlayer row = {.heart = counters.heart,
                                    .stage_id = counters.stage_id,
                                    .level = holdings.Owner().Int(UserKey::kLevel),
                                    .exp = holdings.Owner().Int(UserKey::kExp)};
  return WithBalances(row, holdings.Balances());
}

const rows::UpgradeStep& StepAt(const Context& context, int level) {
  return Known(FindRow(TitleRows<Upgrade>(context), &rows::UpgradeStep::level, level));
}

// The three levels are plain ints, so swapped arguments would still compile. The maximum's level
// sets both ends of the sigen range: speed 3, maximum 5 and tower 2 read row 5 twice, then rows 3
// and 2.
rows::BattleUpgrades Upgrades(const Context& context, int speedLevel, int maxLevel,
                              int towerLevel) {
  return {.sigen_min = StepAt(context, maxLevel).sigen_min,
          .sigen_max = StepAt(context, maxLevel).sigen_max,
          .sigen_speed = static_cast<float>(StepAt(context, speedLevel).sigen_speed),
          .tower_hp = StepAt(context, towerLevel).tower_hp};
}

}  // namespace

void FieldTeam(const Player& player, int teamId) {
  if (TeamMembers(player, teamId).empty()) Refuse(NOT_FOUND_PLAYER_TEAM);
  player.SetInt(UserKey::kCurrentTeam, teamId);
}

rows::BattleStart StartBattle(const Context& context, const Battle& battle,
                              const std::string& helperId) {
  Holdings holdings(context);
  FieldTeam(holdings.Owner(), battle.team_id);
  // Raids and the endless mode draw on the raid hearts, every other type on the normal ones.
  if (battle.type == BATTLE_TYPE_RAID || battle.type == BATTLE_TYPE_INFINITY) {
    holdings.SpendRaidHeart();
  } else {
    holdings.SpendHeart();
  }
  EngageHelper(context, holdings, helperId);

  // Opened last, so a start refused for want of hearts or coins does not push an old battle out of
  // the log. The token is in the returned copy, not in `battle`.
  const Battle opened = BattleLog(context).Open(battle);
  return {.player = {StartingRow(holdings)},
          .battle_log = {{opened.type, opened.token, std::to_string(opened.stage_id)}},
          .upgrade_info = {UpgradesOf(context, holdings.Owner())}};
}

rows::BattleUpgrades UpgradesOf(const Context& context, const Player& player) {
  const auto upgrades = Load<PlayerUpgradeLevelModel>(player);
  const auto levelOf = [&](std::string_view type) {
    const rows::UpgradeLevel* upgrade = FindRow(upgrades.field, &rows::UpgradeLevel::type, type);
    // An upgrade without a stored row counts as level 1.
    return upgrade ? upgrade->level : kFirstUpgradeLevel;
  };
  return Upgrades(context, levelOf(UPGRADE::sigen_speed), levelOf(UPGRADE::sigen_max),
                  levelOf(UPGRADE::tower_hp));
}

rows::BattleUpgrades UpgradesAtLevel(const Context& context, int level) {
  return Upgrades(context, level, level, level);
}

}  // namespace server
