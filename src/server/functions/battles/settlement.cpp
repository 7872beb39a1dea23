// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/functions/battles/settlement.h"

#include <set>

#include "network/models/growth_models.h"
#include "network/shared/template_text.h"
#include "server/functions/battles/bonuses.h"
#include "server/functions/common/gift_box.h"
#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"
#include "server/functions/registry.h"

namespace server {
namespace {

using namespace TemplateText;

Outcome OutcomeOf(int battleResult) {
  // The number comes straight from the request, so it is held to the range STAGE_LOSE to
  // STAGE_RETIRE before the cast. StatusOf() files whatever is neither a win nor a loss as a
  // retirement, so a stray number would pass unnoticed there.
  if (battleResult < STAGE_LOSE || battleResult > STAGE_RETIRE) Refuse(WRONG_PARAMETER);
  return static_cast<Outcome>(battleResult);
}

// The battle's log keeps each kind of item once, however often it was used, and the end takes one
// of each. A list that names an item twice, or a number that is no item, is refused, since the
// whole list is stored with the battle.
void RequireItemsOfOneBattle(std::span<const int> itemIds) {
  std::set<int> named;
  for (const int id : itemIds) {
    const bool isItem = id > 0 && id < static_cast<int>(Define::SkillItemIndex::MAX_COUNT);
    if (!isItem || !named.insert(id).second) Refuse(WRONG_PARAMETER);
  }
}

const char* StatusOf(Outcome outcome) {
  if (outcome == Outcome::WIN) return BATTLE_STATUS_WIN;
  return outcome == Outcome::LOSE ? BATTLE_STATUS_LOSE : BATTLE_STATUS_RETIRE;
}

}  // namespace

Settlement::Settlement(const Context& context, int teamId, Outcome outcome)
    : context_(context), holdings_(context), teamId_(teamId), outcome_(outcome) {}

void Settlement::PayOut(const Pay& pay) {
  const ExpBonus bonus = ExpBonusOf(context_, holdings_.Owner());
  TrainTeam(Raised(pay.unitExp, bonus.unitPercent));
  // Player experience gets a reward row even when nothing was gained, while coins get one only
  // when there are some to pay.
  GainPlayerExp(Raised(pay.playerExp, bonus.playerPercent));
  if (pay.coins > 0) rows_.reward.push_back(holdings_.Grant({COIN, 0, pay.coins}));
}

void Settlement::Roll(const Drop& drop, bool firstClear) {
  if (drop.first_clear && !firstClear) return;
  if (!context_.Random().Chance(drop.rate, kCertainRate)) return;
  const Reward reward = holdings_.Grant(drop);
  // The count is what was really added, so an item whose stock is already full gives 0 and leaves
  // no row.
  if (reward.reward_count <= 0) return;
  // The list comes into being with its first row. AsSent() tells by its absence that nothing was
  // won.
  if (!rows_.extra_bonus) rows_.extra_bonus.emplace();
  rows_.extra_bonus->push_back(WithItemAmount(reward));
}

// Call it after the last grant, since Counters() reads stamina and tickets as they stand at this
// moment.
rows::BattleEnd Settlement::Rows() {
  rows_.player = {holdings_.Counters()};
  rows_.levelup_reward = {levelUp_};
  rows_.battle_result = {static_cast<int>(outcome_)};
  return rows_;
}

void Settlement::TrainTeam(int exp) {
  const Player& player = holdings_.Owner();
  auto units = Load<PlayerUnitModel>(player);
  // Each member is a copy. It is trained, put back over the unit with the same id, and the whole
  // list is stored once after the loop.
  for (rows::OwnedUnit member : TeamMembers(player, teamId_)) {
    TrainUnit(context_, member, exp);
    std::ranges::replace_if(
        units.field, [&](const auto& unit) { return unit.id == member.id; }, member);
    rows_.unit.push_back({member.id, member.exp, member.level, member.sc_count});
  }
  Store(player, units);
}

void Settlement::GainPlayerExp(int exp) {
  const Player& player = holdings_.Owner();
  const auto& table = TitleRows<TitleDataExpMaster>(context_, TitleKey::kPlayerExp);
  // Experience stops at the total of the table's last row. With a last total of 1000 and 950 held,
  // a gain of 80 is cut to 50; at or past the end it is 0.
  const int room = std::max(table.at(table.size() - 1).total - player.Int(UserKey::kExp), 0);
  const Reward gained = holdings_.Grant({EXP, 0, std::min(exp, room)});
  rows_.reward.push_back(gained);

  const int before = player.Int(UserKey::kLevel);
  levelUp_.level = before;
  // A retirement shows no result screen, so nothing may be announced for it.
  if (outcome_ == Outcome::RETIRE) return;
  // The row's `exp` is the new total and not the gain, so one battle can pass several levels. With
  // totals 0, 100 and 250 for levels 1 to 3, a player of level 1 who reaches 260 becomes level 3.
  // Starting from the old level keeps the result from ever falling below it.
  for (const rows::ExpLevel& row : table) {
    if (row.total <= gained.exp) levelUp_.level = std::max(levelUp_.level, row.level);
  }
  if (levelUp_.level == before) return;
  player.SetInt(UserKey::kLevel, levelUp_.level);
  levelUp_.is_level_up = 1;
  PayLevelUps(levelUp_.level - before);
}

// Hearts are paid once per call, but stones for each level: two levels at once give one portion of
// hearts and two of stones. When the stones go out as a gift, `seal` is left unset, so the
// level-up row does not announce them.
void Settlement::PayLevelUps(int levels) {
  holdings_.Grant({HEART, 0, LEVELUP_REWARD_HEART_COUNT});
  const Prize stones = {SEAL, 0, levels * LEVELUP_REWARD_SEAL_COUNT};
  if (stonesAsGifts_) {
    SendGift(context_, holdings_.Owner(), stones,
             {MessageText(context_, MSG_LEVELUP_REWARD), GIFT::GIFT_FROM_LEVELUP});
    return;
  }
  holdings_.Grant(stones);
  levelUp_.seal = stones.reward_count;
}

json::Value EndBattle(const Context& context, std::string_view type,
                      const parameters::BattleEnd& end, const SettleMode& settle) {
  RequireItemsOfOneBattle(end.use_item_list);
  const BattleLog log(context);
  Battle battle = log.Find(end.battle_token, type);
  // An empty answer marks a battle that has not been ended. Otherwise the stored text is sent
  // again, and nothing is debited or granted.
  if (battle.end_answer.empty()) {
    Settlement settlement(context, battle.team_id, OutcomeOf(end.battle_result));
    settlement.PlayerHoldings().UseItems(end.use_item_list);
    battle.end_answer = json::Print(settle(battle, settlement));
    // The battle is closed only after settling, so a refusal in `settle` leaves it open. The
    // result is read from the settlement and not from the request, because the mode may have
    // called CountAsLoss().
    log.Close(battle, StatusOf(settlement.Result()), end.use_item_list);
  }
  json::Value rows = json::Array();
  rows.AsArray().push_back(json::Parse(battle.end_answer));
  return rows;
}

}  // namespace server
