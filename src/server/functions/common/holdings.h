// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "network/models/stored_data.h"
#include "network/records/balances.h"
#include "network/records/battle_result.h"
#include "network/records/reward.h"
#include "server/functions/context.h"
#include "server/functions/server_tables.h"

namespace server {

using Reward = NetworkCommClass::Reward;

// What a grant does when it would pass a cap. Items are always clamped.
enum class AtCap { kClamp, kRefuse };

// What the caller owns: takes prices and grants prizes, each written through at once. A price that
// cannot be paid refuses the call.
//
// A copy of a unit that can absorb no more turns into spare coins. They are stored here, but the
// client adds them by itself once it has shown the rewards, so reward rows leave them out.
class Holdings {
 public:
  // The spare coins are those of an earlier call that the client has still to add.
  explicit Holdings(const Context& context, int spareCoins = 0);

  const Player& Owner() const { return player_; }

  void SpendCoins(int price);
  void SpendSeals(int price);
  void SpendPaidSeals(int price);
  void SpendHeart();
  void SpendRaidHeart();
  void SpendClearTickets(int count);
  // Takes one of each, as far as the player has them.
  void UseItems(std::span<const int> itemIds);

  // The row holds the amount that was really added, and the new totals. The source is one of
  // TemplateText::GIFT's. A refusal has written nothing.
  Reward Grant(const Prize& prize, AtCap atCap = AtCap::kClamp, std::string_view source = "");

  int SpareCoins() const { return spareCoins_; }
  // As stored, spare coins included.
  rows::Balances Balances() const;
  // Stamina is recovered up to now.
  NetworkCommClass::BattlePlayer Counters();

 private:
  void Edit(const std::function<void(UserData&)>& change);
  Reward RowFor(const Prize& prize, const UserData& record) const;

  const Context& context_;
  Player player_;
  int spareCoins_;
};

// For the rows whose item `count` is the amount won and not the new stock.
Reward WithItemAmount(Reward reward);

// Copies the balances into an answer's row that has members of the same names.
template <class Row>
Row WithBalances(Row row, const rows::Balances& balances) {
  json::ReadInto(json::ToValue(balances), row);
  return row;
}

}  // namespace server
