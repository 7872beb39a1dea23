// SPDX-License-Identifier: GPL-3.0-or-later
// Stage battles: fought, or passed with clear tickets, and the bonus that a win allows.

#include "network/records/backend_function.h"
#include "network/shared/template_text.h"
#include "server/functions/battles/battle_start.h"
#include "server/functions/battles/bonuses.h"
#include "server/functions/battles/drops.h"
#include "server/functions/battles/settlement.h"
#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"
#include "server/functions/common/weighted.h"
#include "server/functions/raids/raid_board.h"
#include "server/functions/registry.h"

namespace server {
namespace {

using namespace TemplateText;
using Treasure = NetworkCommClass::BattleTreasure;

// The tutorial fights here even when a skip that was cut off left the first stage unwon.
constexpr int kSecondTutorialStage = 2;

// The player's latest win, until its bonus is taken.
struct OpenBonus {
  int stage_id = 0;
  int difficulty = 0;
  // Coins from spare units of that win, already stored but not yet added by the client.
  // TakeClearBonus() passes them on to its own Holdings.
  int spare_coins = 0;
  // A new field must be listed here as well, or Boost.Describe does not see it.
  BOOST_DESCRIBE_CLASS(OpenBonus, (), (stage_id, difficulty, spare_coins), (), ())
};

Collection<OpenBonus> OpenBonuses(const Context& context) {
  return context.Shared<OpenBonus>("open_bonuses");
}

// A stage has one row per difficulty, so only id and difficulty together name it. A pair that is
// not in the table refuses the call.
const rows::Stage& FindStage(const Context& context, int id, int difficulty) {
  for (const rows::Stage& stage : TitleRows<StageModel>(context)) {
    if (stage.id == id && stage.difficulty == difficulty) return stage;
  }
  RefuseAsUnknown();
}

std::vector<Drop> DropsOf(const Context& context, const rows::Stage& stage) {
  std::vector<Drop> drops;
  for (const StageDrop& drop : ServerRows<StageDrop>(context)) {
    if (drop.stage_id == stage.id && drop.difficulty == stage.difficulty) drops.push_back(drop);
  }
  return drops;
}

// Gives 0 for a stage that was never won. SettleStage() compares this with the difficulty to tell
// a first clear, so difficulties have to lie above 0.
int HighestClear(const Player& player, int stageId) {
  const auto clears = Load<StageClear>(player);
  int highest = 0;
  for (const rows::ClearedStage& clear : clears.field) {
    if (clear.stage_id == stageId) highest = std::max(highest, clear.difficulty);
  }
  return highest;
}

// Only the harder forms ask for a player level.
bool IsUnlocked(const Player& player, const rows::Stage& stage) {
  // A harder form needs the one just below it cleared: difficulty 3 asks for a highest clear of at
  // least 2, and for the row's player level too.
  if (stage.difficulty > EASY) {
    return HighestClear(player, stage.id) >= stage.difficulty - 1 &&
           player.Int(UserKey::kLevel) >= stage.playerlevel;
  }
  return stage.id <= player.Int(UserKey::kStageId) ||
         (stage.id == kSecondTutorialStage && IsInTutorial(player));
}

// Difficulties are cleared in order, so a stage's last row is always its hardest.
void RecordFirstClear(const Player& player, const rows::Stage& stage) {
  auto clears = Load<StageClear>(player);
  clears.field.push_back({stage.difficulty, stage.id});
  Store(player, clears);
  // The maximum keeps the player from being moved back. Someone who has reached stage 10 and now
  // clears a harder form of stage 3 for the first time must not lose the later stages.
  player.SetInt(UserKey::kStageId,
                std::max(player.Int(UserKey::kStageId), stage.id + PLAYER_ADD_STAGE));
}

// At most one piece, and never one that the player has.
std::vector<Treasure> RollTreasure(const Context& context, const Player& player,
                                   const rows::Stage& stage) {
  auto owned = Load<PlayerTreasureModel>(player);
  const int eventPercent = EventPercent(context, Define::EventType::STAGE_TREASURE);
  // Rows are tried in table order and the first hit ends the search, so a later row gets its roll
  // only when the earlier ones failed. With two unowned pieces at 10 of 100 each, and no event,
  // the first comes in 10% of wins and the second in 9%.
  for (const rows::TreasureDrop& drop : TitleRows<StageTreasure>(context)) {
    if (drop.stage_id != stage.id || drop.difficulty != stage.difficulty) continue;
    // An owned piece is passed over before any dice are thrown, so it does not use up the one
    // piece a win can give.
    if (FindRow(owned.field, &rows::OwnedTreasure::small_treasure, drop.treasure_id)) continue;
    if (!context.Random().Chance(Raised(drop.rate, eventPercent), drop.max_rate)) continue;
    owned.field.push_back({.small_treasure = drop.treasure_id, .count = MAX_TREASURE_COUNT});
    Store(player, owned);
    return {{drop.treasure_id, MAX_TREASURE_COUNT}};
  }
  return {};
}

// The tutorial points at fixed places in the unit box and counts on exactly one item, so nothing
// comes by chance while it runs.
rows::StageOutcome SettleStage(const Context& context, const rows::Stage& stage,
                               Settlement& settlement) {
  const Player player = context.Caller();
  settlement.PayOut(PayFor(stage, settlement.Result()));
  // A loss or a retirement ends here: it has its pay, but no drops, no clear bonus, no raid and no
  // treasure.
  if (!settlement.IsWin()) return {settlement.Rows(), /*is_raid=*/{0}};

  // This has to be read before RecordFirstClear(), which raises the highest clear and would make
  // every win look like a repeat.
  const bool firstClear = HighestClear(player, stage.id) < stage.difficulty;
  if (firstClear) RecordFirstClear(player, stage);
  const bool byChance = !IsInTutorial(player);
  for (const Drop& drop : DropsOf(context, stage)) {
    // During the tutorial only first-clear drops are let through. Roll() still applies their rate,
    // and skips them when this is not the first clear.
    if (byChance || drop.first_clear) settlement.Roll(drop, firstClear);
  }
  // The bonus is opened after the drops, because a unit among them may have turned into spare
  // coins that must be remembered with it.
  OpenBonuses(context).Put(player.Id(),
                           {stage.id, stage.difficulty, settlement.PlayerHoldings().SpareCoins()},
                           player.Id());

  // The rows are collected once all drops are rolled, so that they hold every drop and the stamina
  // and tickets that came with them.
  rows::StageOutcome outcome = {settlement.Rows()};
  // The tutorial is tested first, so no raid is rolled for at all while it runs.
  outcome.is_raid = {byChance && RaidBoard(context).RollDiscovery() ? 1 : 0};
  if (byChance) outcome.treasure = RollTreasure(context, player, stage);
  return outcome;
}

std::vector<rows::BattleStart> StartStage(Context& context,
                                          const parameters::StageBattleStart& params) {
  const Player player = RegisteredCaller(context);
  const rows::Stage& stage = FindStage(context, params.stage_id, params.difficulty);
  // Whether the stage is open is checked only here, at the start. EndStage() relies on it and
  // takes stage and difficulty from the stored battle, not from the end request.
  if (!IsUnlocked(player, stage)) Refuse(NO_CLEAR_STAGE);
  RequireRoomForUnits(context, player);
  const Battle battle = {.type = BATTLE_TYPE_STAGE,
                         .stage_id = stage.id,
                         .difficulty = stage.difficulty,
                         .team_id = params.player_team};
  return {StartBattle(context, battle, params.select_friend_id)};
}
REGISTER_CLOUD_FUNCTION(BackendFunction::STAGE_BATTLE_START, StartStage);

json::Value EndStage(Context& context, const parameters::BattleEnd& params) {
  return EndBattle(
      context, BATTLE_TYPE_STAGE, params, [&](const Battle& battle, Settlement& settlement) {
        const rows::Stage& stage = FindStage(context, battle.stage_id, battle.difficulty);
        return AsSent(rows::StageBattleEnd{
            SettleStage(context, stage, settlement), {stage.id}, {stage.difficulty}});
      });
}
REGISTER_CLOUD_FUNCTION(BackendFunction::STAGE_BATTLE_END, EndStage);

int TicketsFor(const Context& context, int difficulty) {
  const rows::CommonValues& values = CommonValues(context);
  if (difficulty == EASY) return values.clear_ticket_normal_count;
  // Whatever is neither EASY nor HARD costs the very hard count.
  return difficulty == HARD ? values.clear_ticket_hard_count : values.clear_ticket_veryhard_count;
}

std::vector<json::Value> ClearWithTickets(Context& context,
                                          const parameters::ClearStageBattle& params) {
  const rows::Stage& stage = FindStage(context, params.stage_id, params.difficulty);
  // No battle is logged and there is no token here. Each call is a win of its own, paid for with
  // stamina and tickets.
  Settlement settlement(context, params.player_team, Outcome::WIN);
  Holdings& holdings = settlement.PlayerHoldings();
  // Tickets only repeat a win the player already has at this difficulty. SettleStage() therefore
  // never sees a first clear from here, and first-clear drops stay out of reach.
  if (HighestClear(holdings.Owner(), stage.id) < stage.difficulty) Refuse(NO_CLEAR_STAGE);
  FieldTeam(holdings.Owner(), params.player_team);
  holdings.SpendHeart();
  holdings.SpendClearTickets(TicketsFor(context, stage.difficulty));
  return std::vector<json::Value>(1, AsSent(SettleStage(context, stage, settlement)));
}
REGISTER_CLOUD_FUNCTION(BackendFunction::CLEAR_STAGE_BATTLE, ClearWithTickets);

std::vector<rows::RewardId> ListStageUnits(Context& context,
                                           const parameters::StageReward& params) {
  // The list is built from the same drops that SettleStage() rolls, so a unit added to the stage's
  // table shows up in both.
  return UnitsAmong(DropsOf(context, FindStage(context, params.stage_id, params.difficulty)));
}
REGISTER_CLOUD_FUNCTION(BackendFunction::STAGE_REWARD, ListStageUnits);

std::vector<Reward> TakeClearBonus(Context& context, const parameters::StageReward& params) {
  const std::string playerId = context.Caller().Id();
  const std::optional<OpenBonus> win = OpenBonuses(context).Find(playerId);
  // The request must name the very stage and difficulty of the open win. A bonus already taken has
  // been removed, so asking again ends here too.
  if (!win || win->stage_id != params.stage_id || win->difficulty != params.difficulty)
    Refuse(ALREADY_REWARD);
  // Removed before the prize is granted, so that one win cannot pay its bonus twice.
  OpenBonuses(context).Remove(playerId);

  const ClearBonus bonus =
      PickByWeight(context.Random(), ServerRows<ClearBonus>(context), &ClearBonus::weight);
  // Starting from the win's spare coins keeps them out of this row as well. With 1500 free coins
  // stored, 200 of them spare, the row says 1300 and the client adds the 200 itself.
  return {WithItemAmount(Holdings(context, win->spare_coins).Grant(bonus))};
}
REGISTER_CLOUD_FUNCTION(BackendFunction::STAGE_REWARD_BONUS, TakeClearBonus);

}  // namespace
}  // namespace server
