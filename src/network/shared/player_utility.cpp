// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/shared/player_utility.h"

#include <algorithm>

#include "network/models/shop_models.h"
#include "network/shared/game_values.h"
#include "network/shared/growth.h"
#include "network/shared/purse.h"
#include "network/shared/rule_error.h"

namespace PlayerUtility {
namespace {

// The reference is the Unix time from which the next point is counted, and 0 while full.
struct StaminaKind {
  const char* countKey;
  const char* referenceKey;
  // Where recovery by time stops. Grants may lift the count above it.
  int fullCount;
  int secondsPerPoint;
};

constexpr StaminaKind kHeart = {UserKey::kHeart, UserKey::kHeartRechargeTime,
                                TemplateText::MAX_HEART_COUNT, TemplateText::HEART_RECOVERY_SEC};
constexpr StaminaKind kRaidHeart = {UserKey::kRaidHeart, UserKey::kRaidHeartRechargeTime,
                                    TemplateText::GAME_VALUE::MAX_RAID_HEART_COUNT,
                                    TemplateText::RAID_HEART_RECOVERY_SEC};

// Also subtracts, given a negative amount, which SpendStamina relies on. Nothing here stops the
// value from falling below 0.
void Add(UserData& record, const char* key, int amount) {
  WriteInt(record, key, ReadInt64(record, key) + amount);
}

void AddStamina(UserData& record, const StaminaKind& kind, int amount) {
  Add(record, kind.countKey, amount);
  // Tested after the addition, so that it sees the new count. It also holds when points are taken:
  // 7 hearts less 1 is still full, and the reference goes back to 0.
  if (ReadCount(record, kind.countKey) >= kind.fullCount) WriteInt(record, kind.referenceKey, 0);
}

// Credits the points that have fallen due since the reference. With 2 hearts and 3000 seconds
// elapsed, 3000 / 1200 gives 2 points and 600 seconds over: the count becomes 4, the reference
// moves to 600 seconds ago, and the next point is 600 seconds away.
Recovery Recover(UserData& record, const StaminaKind& kind, DateTime now) {
  const int before = ReadCount(record, kind.countKey);
  if (before >= kind.fullCount) return {before, 0};

  const std::int64_t elapsed = now.UnixSeconds() - ReadInt64(record, kind.referenceKey);
  const int remainder = static_cast<int>(elapsed % kind.secondsPerPoint);
  // The clamp keeps a long absence from passing the full count, and a reference in the future from
  // taking points away.
  const int gained = static_cast<int>(
      std::clamp<std::int64_t>(elapsed / kind.secondsPerPoint, 0, kind.fullCount - before));
  // Without a whole point the reference must stay, or frequent calls would keep restarting the
  // wait. Otherwise it is written before AddStamina, which resets it to 0 if the stamina is now
  // full; the other order would leave a full stamina with a running reference.
  if (gained > 0) {
    WriteInt(record, kind.referenceKey, now.UnixSeconds() - remainder);
    AddStamina(record, kind, gained);
  }
  const int count = before + gained;
  return {count, count < kind.fullCount ? kind.secondsPerPoint - remainder : 0};
}

// Recovers first, so that points already due can be spent. A refusal may therefore still have
// changed the record, through the recovery.
bool SpendStamina(UserData& record, const StaminaKind& kind, int amount, DateTime now) {
  const int count = Recover(record, kind, now).count;
  // A negative amount has to be refused, since negating it below would add points.
  if (amount < 0 || amount > count) return false;
  // The wait for the next point starts at the moment of spending. This must precede AddStamina,
  // which clears the reference again if the count is still full afterwards.
  if (count >= kind.fullCount) WriteInt(record, kind.referenceKey, now.UnixSeconds());
  AddStamina(record, kind, -amount);
  return true;
}

// The highest id and not the count, which a sale lowers.
int NextUniqueId(const PlayerUnitModel& units) {
  // Starting at 0 gives the first unit the id 1. With ids 1 and 3 left after a sale, the next is
  // 4, where the count plus one would repeat 3.
  int highest = 0;
  for (const rows::OwnedUnit& unit : units.field) highest = std::max(highest, unit.id);
  return highest + 1;
}

// The rarity comes from the unit's master row, the level from the caller. A missing master or
// price row gives 0, for which add_unit pays nothing.
int SparePrice(const TitleData& titles, int unitId, int level) {
  const auto masters = ReadModel<TitleDataUnitModel>(titles);
  const UnitInfo* master = FindRow(masters.fields, &UnitInfo::unit_id, unitId);
  if (!master) return 0;
  const auto prices = ReadModel<TitleDataUnitSellPrice>(titles);
  return UnitSellPrice(prices.field, master->rare, level).value_or(0);
}

}  // namespace

Recovery heart_recovery(UserData& record, DateTime now) {
  return Recover(record, kHeart, now);
}

Recovery raid_heart_recovery(UserData& record, DateTime now) {
  return Recover(record, kRaidHeart, now);
}

bool spend_heart(UserData& record, int amount, DateTime now) {
  return SpendStamina(record, kHeart, amount, now);
}

bool spend_raid_heart(UserData& record, int amount, DateTime now) {
  return SpendStamina(record, kRaidHeart, amount, now);
}

void add_heart(UserData& record, int amount) {
  AddStamina(record, kHeart, amount);
}

void add_raid_heart(UserData& record, int amount) {
  AddStamina(record, kRaidHeart, amount);
}

void add_exp(UserData& record, int exp) {
  Add(record, UserKey::kExp, exp);
}

void add_seal(UserData& record, int amount) {
  // The purse serves only to pick the key of the record's platform. Its copied balance is dropped,
  // and Add changes the record itself.
  Add(record, Purse::Seals(record).PaidKey(), amount);
}

void add_seal_free(UserData& record, int amount) {
  Add(record, Purse::Seals(record).FreeKey(), amount);
}

void add_coin_free(UserData& record, int amount) {
  Add(record, UserKey::kCoinFree, amount);
}

void add_clear_ticket(UserData& record, int amount) {
  Add(record, UserKey::kClearTicket, amount);
}

int item_count(const UserData& record, int itemId) {
  const auto items = ReadModel<PlayerItemModel>(record);
  const rows::OwnedItem* item = FindRow(items.field, &rows::OwnedItem::item_id, itemId);
  return item ? item->count : 0;
}

void add_item(UserData& record, int itemId, int count) {
  auto items = ReadModel<PlayerItemModel>(record);
  if (rows::OwnedItem* item = FindRow(items.field, &rows::OwnedItem::item_id, itemId)) {
    item->count += count;
  } else {
    items.field.push_back({.item_id = itemId, .count = count});
  }
  WriteModel(record, items);
}

rows::OwnedUnit add_unit(UserData& record, const TitleData& titles, int unitId, int level, int exp,
                         int scCount) {
  auto units = ReadModel<PlayerUnitModel>(record);
  rows::OwnedUnit* held = FindRow(units.field, &rows::OwnedUnit::unit_id, unitId);
  if (held && held->sc_count >= TemplateText::MAX_SC_COUNT) {
    // Priced by the level of the incoming copy, not of the unit held. The unit list is unchanged
    // on this path and is not written back.
    if (const int price = SparePrice(titles, unitId, level); price > 0)
      add_coin_free(record, price);
    return *held;
  }
  if (held) {
    // The level, exp and scCount passed in are ignored for a further copy: it adds exactly one to
    // sc_count.
    ++held->sc_count;
  } else {
    units.field.push_back({unitId, level, exp, scCount, NextUniqueId(units)});
    // Taken anew after the insertion, because held was null and push_back may move the elements.
    held = &units.field.back();
  }
  WriteModel(record, units);
  return *held;
}

std::optional<rows::OwnedUnit> add_player_unit_exp(UserData& record, const TitleData& titles,
                                                   int uniqueId, int exp) {
  auto units = ReadModel<PlayerUnitModel>(record);
  // Searches by the id that NextUniqueId gave, not by unit_id, which names the kind of unit and
  // leads to the master row below.
  rows::OwnedUnit* unit = FindRow(units.field, &rows::OwnedUnit::id, uniqueId);
  if (!unit) return std::nullopt;

  const auto masters = ReadModel<TitleDataUnitModel>(titles);
  const UnitInfo* master = FindRow(masters.fields, &UnitInfo::unit_id, unit->unit_id);
  if (!master) throw RuleError(TemplateText::NOT_FOUND_MASTER_DATA);

  // If this throws, the write below is not reached and the record keeps its old units.
  GainUnitExp(*unit, master->max_level, ReadModel<UnitExpModel>(titles).field, exp);
  WriteModel(record, units);
  return *unit;
}

}  // namespace PlayerUtility
