// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/functions/common/holdings.h"

#include "network/models/shop_models.h"
#include "network/shared/player_utility.h"
#include "network/shared/purse.h"
#include "network/shared/reward_kind.h"
#include "network/shared/rule_error.h"
#include "network/shared/template_text.h"
#include "network/shared/zeto_utility.h"
#include "platform/text/strings.h"
#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"
#include "server/functions/registry.h"

namespace server {
namespace {

using namespace TemplateText;

constexpr int kStaminaPerBattle = 1;

// The purse is changed first and written into the record only when the price was met. A shortage
// refuses the call with the code for that currency.
void Spend(UserData& record, Purse purse, int price, int shortageCode) {
  if (!purse.Spend(price)) Refuse(shortageCode);
  purse.StoreIn(record);
}

// How much the player holds of what the prize gives. Units are not counted.
std::int64_t Stock(const UserData& record, const Prize& prize) {
  if (IsRewardKind(prize.reward_type, COIN)) return Purse::Coins(record).Total();
  if (IsRewardKind(prize.reward_type, SEAL)) return Purse::Seals(record).Total();
  if (IsRewardKind(prize.reward_type, ITEM))
    return PlayerUtility::item_count(record, prize.reward_id);
  if (IsRewardKind(prize.reward_type, HEART)) return ReadInt(record, UserKey::kHeart);
  if (IsRewardKind(prize.reward_type, RAID_HEART)) return ReadInt(record, UserKey::kRaidHeart);
  if (IsRewardKind(prize.reward_type, CLEAR_TICKET)) return ReadInt(record, UserKey::kClearTicket);
  if (IsRewardKind(prize.reward_type, EXP)) return ReadInt(record, UserKey::kExp);
  // Other kinds are not counted. Grant() takes the difference of two stocks, so a new kind that is
  // missing here would be reported as 0 added, and Settlement::Roll() would drop its row.
  return 0;
}

int GrantOption(const Prize& prize, AtCap atCap) {
  // Items take the GASHAPON option even when the caller asked for kRefuse; every other kind then
  // gets CANCEL.
  const bool refuses = atCap == AtCap::kRefuse && !IsRewardKind(prize.reward_type, ITEM);
  return refuses ? REWARD_OPTION::CANCEL : REWARD_OPTION::GASHAPON;
}

// The tables from which a spare unit is priced.
::TitleData TablesFor(const Context& context, const Prize& prize) {
  if (!IsRewardKind(prize.reward_type, UNIT)) return {};
  // Called only for its refusal: a unit id that is not in the master table ends the call before
  // anything is granted.
  UnitMaster(context, prize.reward_id);
  ::TitleData titles;
  for (const char* key : {TitleKey::kUnit, TitleKey::kUnitSellPrice}) {
    titles[key] = Known(context.AllTables().Find(TableKind::kTitle, key));
  }
  return titles;
}

// Stamina that came back by itself must not be lost when a grant fills it up.
void RecoverStamina(UserData& record, const Prize& prize, DateTime now) {
  if (IsRewardKind(prize.reward_type, HEART)) PlayerUtility::heart_recovery(record, now);
  if (IsRewardKind(prize.reward_type, RAID_HEART)) PlayerUtility::raid_heart_recovery(record, now);
}

// Pass the record as it is after the grant, since a newly won unit is in the list only then. The
// id and `sc_count` are those of the owned unit, also when the prize was a further copy of it.
void DescribeUnit(Reward& row, const UserData& record, int unitId) {
  const auto units = ReadModel<PlayerUnitModel>(record);
  const rows::OwnedUnit& unit = Known(FindRow(units.field, &rows::OwnedUnit::unit_id, unitId));
  row.id = unit.id;
  row.unit_id = unitId;
  row.level = 1;  // of the copy that was won
  row.sc_count = unit.sc_count;
}

void ConsumeFromInventory(const Player& player, int itemId) {
  for (const backend::ItemInstance& item : player.Items()) {
    if (item.catalog != CatalogName::kItem || item.item_id != std::to_string(itemId)) continue;
    // Stops at the first instance from which one could be taken, so at most one is consumed. A
    // player without a matching instance is passed over silently.
    if (player.ConsumeItem(item.instance_id, 1)) return;
  }
}

}  // namespace

Holdings::Holdings(const Context& context, int spareCoins)
    : context_(context), player_(RegisteredCaller(context)), spareCoins_(spareCoins) {}

void Holdings::SpendCoins(int price) {
  Edit([&](UserData& record) { Spend(record, Purse::Coins(record), price, NO_COIN); });
}

void Holdings::SpendSeals(int price) {
  Edit([&](UserData& record) { Spend(record, Purse::Seals(record), price, NO_SEAL); });
}

void Holdings::SpendPaidSeals(int price) {
  // The paid seals alone must cover the price. With 30 paid and 100 free, a price of 50 is refused
  // although the total would do.
  if (Purse::Seals(player_.AllData()).Paid() < price) Refuse(NO_SEAL);
  SpendSeals(price);
}

void Holdings::SpendHeart() {
  Edit([&](UserData& record) {
    if (!PlayerUtility::spend_heart(record, kStaminaPerBattle, context_.Now())) Refuse(NO_HEART);
  });
}

void Holdings::SpendRaidHeart() {
  Edit([&](UserData& record) {
    if (!PlayerUtility::spend_raid_heart(record, kStaminaPerBattle, context_.Now()))
      Refuse(NO_HEART);
  });
}

void Holdings::SpendClearTickets(int count) {
  const int held = player_.Int(UserKey::kClearTicket);
  // The check comes before the write, so the count cannot fall below zero and a refusal changes
  // nothing.
  if (held < count) Refuse(NOT_ENOUGH_CLEAR_TICKET);
  player_.SetInt(UserKey::kClearTicket, held - count);
}

void Holdings::UseItems(std::span<const int> itemIds) {
  Edit([&](UserData& record) {
    for (const int itemId : itemIds) {
      // An item the player does not hold is skipped and not refused, which keeps the count from
      // going negative. The record and the inventory each keep their own stock, so both are
      // debited.
      if (PlayerUtility::item_count(record, itemId) > 0)
        PlayerUtility::add_item(record, itemId, -1);
      ConsumeFromInventory(player_, itemId);
    }
  });
}

Reward Holdings::Grant(const Prize& given, AtCap atCap, std::string_view source) {
  // The upper-case type is also the one that the answer's row carries.
  const Prize prize = {ToUpper(given.reward_type), given.reward_id, given.reward_count};
  const bool isUnit = IsRewardKind(prize.reward_type, UNIT);
  Reward row;
  Edit([&](UserData& record) {
    RecoverStamina(record, prize, context_.Now());
    // Taken after the recovery, so that returned stamina does not count as granted. With 3 hearts
    // stored, 2 recovered and 5 granted, the stock goes from 5 to 10 and the row reports 5, not 7.
    const UserData before = record;
    ZetoUtility::reward(record, TablesFor(context_, prize), prize.reward_type, prize.reward_id,
                        prize.reward_count, GrantOption(prize, atCap), source);
    if (isUnit) {
      // Whatever a unit adds to the free coins is its spare coins. If they rise from 900 to 1000
      // but check_max_coin() allows only 60, then 960 are stored and 60 are noted as spare.
      const int coinsBefore = ReadInt(before, UserKey::kCoinFree);
      const int spare =
          ZetoUtility::check_max_coin(before, ReadInt(record, UserKey::kCoinFree) - coinsBefore);
      WriteInt(record, UserKey::kCoinFree, coinsBefore + spare);
      spareCoins_ += spare;
    }
    // RowFor() subtracts `spareCoins_`, so it must run after this grant's share has been added. In
    // a first grant that stored 960 with 60 spare, the row shows 900.
    row = RowFor(prize, record);
    // For all but units this is the real change in stock. An item that stands at 98 with a cap of
    // 99 reports 1 for a grant of 5.
    row.reward_count = isUnit ? 1 : static_cast<int>(Stock(record, prize) - Stock(before, prize));
  });
  return row;
}

rows::Balances Holdings::Balances() const {
  return BalancesOf(player_.AllData());
}

NetworkCommClass::BattlePlayer Holdings::Counters() {
  NetworkCommClass::BattlePlayer counters;
  // Reading the counters also writes: the stamina recovered up to now is stored, so the record
  // agrees with the numbers sent.
  Edit([&](UserData& record) {
    const auto heart = PlayerUtility::heart_recovery(record, context_.Now());
    const auto raidHeart = PlayerUtility::raid_heart_recovery(record, context_.Now());
    counters = {.stage_id = ReadInt(record, UserKey::kStageId),
                .heart = heart.count,
                .heart_recharge_time = heart.secondsToNext,
                .raid_heart = raidHeart.count,
                .raid_heart_recharge_time = raidHeart.secondsToNext,
                .clear_ticket = ReadInt(record, UserKey::kClearTicket)};
  });
  return counters;
}

// The change works on a copy of the player's data. A refusal or a broken rule leaves by exception
// before the first SetText(), so the stored record stays as it was. Code inside `change` should
// therefore edit the record it is given.
void Holdings::Edit(const std::function<void(UserData&)>& change) {
  const UserData before = player_.AllData();
  UserData after = before;
  try {
    change(after);
  } catch (const RuleError& error) {
    Refuse(error.Code());
  }
  // Only entries that differ are written. The two balances are set every time, as the totals of
  // their purses, so that they keep in step with the record.
  for (const auto& [key, value] : ChangedEntries(before, after)) player_.SetText(key, value);
  player_.SetBalance(backend::kCoins, static_cast<int>(Purse::Coins(after).Total()));
  player_.SetBalance(backend::kSeals, static_cast<int>(Purse::Seals(after).Total()));
}

Reward Holdings::RowFor(const Prize& prize, const UserData& record) const {
  Reward row = WithBalances(Reward(), BalancesOf(record));
  row.type = prize.reward_type;
  row.reward_type = prize.reward_type;
  // The spare coins may exceed the free coins that are left, for instance when some were spent in
  // between, so the result is held at 0.
  row.coin_free = std::max(row.coin_free - spareCoins_, 0);
  row.heart = ReadInt(record, UserKey::kHeart);
  row.raid_heart = ReadInt(record, UserKey::kRaidHeart);
  row.clear_ticket = ReadInt(record, UserKey::kClearTicket);
  // This is the new total of experience. Settlement::GainPlayerExp() compares it with the level
  // table, so it must not become the gain.
  if (IsRewardKind(row.type, EXP)) row.exp = ReadInt(record, UserKey::kExp);
  if (IsRewardKind(row.type, UNIT)) DescribeUnit(row, record, prize.reward_id);
  if (IsRewardKind(row.type, ITEM)) {
    row.item_id = prize.reward_id;
    // The new stock, as against `reward_count`, which holds the amount won. WithItemAmount()
    // overwrites it for the answers that show the latter.
    row.count = PlayerUtility::item_count(record, prize.reward_id);
  }
  return row;
}

Reward WithItemAmount(Reward reward) {
  if (IsRewardKind(reward.type, ITEM)) reward.count = reward.reward_count;
  return reward;
}

}  // namespace server
