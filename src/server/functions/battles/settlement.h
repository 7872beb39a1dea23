// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/battle_records.h"
#include "network/records/function_records.h"
#include "network/shared/define.h"
#include "server/functions/battles/battle_log.h"
#include "server/functions/common/holdings.h"

namespace server {

using Outcome = Define::BattleResult;

// What a battle pays before the player's bonuses.
struct Pay {
  int coins = 0;
  int playerExp = 0;
  int unitExp = 0;
};

// From a row of any table of battles. Retiring pays nothing.
template <class Row>
Pay PayFor(const Row& row, Outcome outcome) {
  if (outcome == Outcome::WIN)
    return {row.player_succeed_coin, row.player_succeed_exp, row.unit_succeed_exp};
  if (outcome == Outcome::LOSE) return {0, row.player_failed_exp, row.unit_failed_exp};
  return {};
}

// Pays the caller for one battle of any mode, and collects the rows that tell of it.
class Settlement {
 public:
  Settlement(const Context& context, int teamId, Outcome outcome);

  Outcome Result() const { return outcome_; }
  bool IsWin() const { return outcome_ == Outcome::WIN; }
  // For a win that the server's own records contradict.
  void CountAsLoss() { outcome_ = Outcome::LOSE; }
  // For a result screen that shows no level-up reward.
  void SendStonesAsGifts() { stonesAsGifts_ = true; }
  Holdings& PlayerHoldings() { return holdings_; }

  // Coins, and experience with the booster's and the treasures' bonuses. Call it once.
  void PayOut(const Pay& pay);
  // Grants the drop if the dice say so.
  void Roll(const Drop& drop, bool firstClear);

  rows::BattleEnd Rows();

 private:
  void TrainTeam(int exp);
  void GainPlayerExp(int exp);
  void PayLevelUps(int levels);

  const Context& context_;
  Holdings holdings_;
  int teamId_;
  Outcome outcome_;
  bool stonesAsGifts_ = false;
  NetworkCommClass::LevelupReward levelUp_;
  rows::BattleEnd rows_;
};

// The part of an end that differs by mode. It gives the row to answer.
using SettleMode = std::function<json::Value(const Battle&, Settlement&)>;

// Ends the battle of that token: debits the used items and lets the mode settle it. A token pays
// once; sent again, it gets the same answer.
json::Value EndBattle(const Context& context, std::string_view type,
                      const parameters::BattleEnd& end, const SettleMode& settle);

// The members that the end requests of all modes share.
template <class Request>
parameters::BattleEnd EndOf(const Request& request) {
  return {request.battle_result, request.battle_token, request.use_item_list};
}

// An end's row as it is sent. The result screen opens a view for any `extra_bonus`, even an empty
// one, so an end that won none leaves the list out rather than sending it null.
template <class Row>
json::Value AsSent(const Row& row) {
  json::Value sent = json::ToValue(row);
  if (!row.extra_bonus) sent.Erase("extra_bonus");
  return sent;
}

}  // namespace server
