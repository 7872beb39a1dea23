// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/team/inventory_order.h"

#include "framework/player/user_info_manager.h"

namespace {

// Filters a list of units by type and sorts what is left by one chosen key. Choose stores the key,
// the filter and the direction, and Arrange reads all three. ArrangeOwnedUnits feeds it the
// player's whole list, and ArrangeOwnedUnitsByKind sorts that result again with other
// tie-breakers. SortKey turns a sort type into one integer, so that both sorts can turn the
// direction by negating it.
constexpr int kUnitTypes = 6;

std::int64_t SortKey(PlayerUnitData& unit, InventoryOrder::INVENTORY_SORT_TYPE sortType) {
  using enum InventoryOrder::INVENTORY_SORT_TYPE;
  switch (sortType) {
    case RARE:
      return unit.GetUnitInfo()->rare;
    case RECENT:
      return unit.UniqueID;
    case ATTACK_POWER:
      return unit.GetUnitInfo()->GetAttackPower();
    case HP:
      return unit.GetUnitInfo()->currentLvHp;
    case SIGEN:
      return unit.GetUnitInfo()->GetSigen();
    case LEVEL:
      return unit.Exp;
  }
  throw std::out_of_range("unknown sort type");
}

// Types count from 1 and bits from 0, so type 3 tests 1 << 2 = 4, the SPEED bit. A type outside 1
// to 6 has no bit and passes any filter, even 0.
bool PassesFilter(int type, int filter) {
  return type < 1 || type > kUnitTypes || (filter & (1 << (type - 1))) != 0;
}

}  // namespace

void InventoryOrder::Choose(INVENTORY_SORT_TYPE sorttype, INVENTORY_FILTER_TYPE filtertype,
                            bool bSortChange) {
  // This must run before sortType is overwritten, since it compares the new key with the old one.
  if (bSortChange) bOrderDescending = sorttype != sortType || !bOrderDescending;
  sortType = sorttype;
  filterType = filtertype;
}

std::vector<UnitDataPtr> InventoryOrder::Arrange(std::vector<UnitDataPtr> units) const {
  std::erase_if(units, [&](const UnitDataPtr& unit) {
    return !PassesFilter(unit->GetUnitInfo()->type, filterType);
  });
  std::ranges::sort(units, {}, [&](const UnitDataPtr& unit) {
    const std::int64_t key = SortKey(*unit, sortType);
    // Only the key is negated, so the unique id still ascends when the order is descending.
    return std::pair(bOrderDescending ? -key : key, unit->UniqueID);
  });
  return units;
}

std::vector<UnitDataPtr> InventoryOrder::ArrangeOwnedUnits() const {
  std::vector<UnitDataPtr> units;
  for (const auto& [id, unit] : UserInfoManager::Instance().GetAllUnitList()) units.push_back(unit);
  return Arrange(std::move(units));
}

std::vector<UnitDataPtr> InventoryOrder::ArrangeOwnedUnitsByKind() const {
  std::vector<UnitDataPtr> units = ArrangeOwnedUnits();
  // As text, unit id 10 comes before 9. Units equal in all three parts keep the unique id order
  // that Arrange gave them, because this sort is stable.
  std::ranges::stable_sort(units, {}, [&](const UnitDataPtr& unit) {
    const std::int64_t key = SortKey(*unit, sortType);
    // LEVEL already sorts by Exp, so a tie there needs another value.
    const int last = sortType == INVENTORY_SORT_TYPE::LEVEL ? unit->GetUnitInfo()->rare : unit->Exp;
    return std::tuple(bOrderDescending ? -key : key, std::to_string(unit->UnitId),
                      std::to_string(last));
  });
  return units;
}
