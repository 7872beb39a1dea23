// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe/enum.hpp>

#include "framework/player/player_unit_data.h"
#include "units/team/screen_interface.h"

// How a list of the owned units is sorted and filtered.
struct InventoryOrder {
  enum class INVENTORY_SORT_TYPE { RARE, RECENT, ATTACK_POWER, HP, SIGEN, LEVEL };
  BOOST_DESCRIBE_NESTED_ENUM(INVENTORY_SORT_TYPE, RARE, RECENT, ATTACK_POWER, HP, SIGEN, LEVEL)

  // One bit for each unit type.
  enum INVENTORY_FILTER_TYPE : int {
    ATTACK = 1,
    HP = 2,
    SPEED = 4,
    RANGE = 8,
    SPLASH = 16,
    BALANCE = 32,
    FILTER_ALL = 63,
  };

  // With bSortChange, the key in use reverses the order and any other starts descending.
  void Choose(INVENTORY_SORT_TYPE sorttype, INVENTORY_FILTER_TYPE filtertype, bool bSortChange);
  // Ties go by unique id, ascending in both directions.
  std::vector<UnitDataPtr> Arrange(std::vector<UnitDataPtr> units) const;
  std::vector<UnitDataPtr> ArrangeOwnedUnits() const;
  // The same, but ties go by unit id and then by experience or rarity, each compared as text.
  std::vector<UnitDataPtr> ArrangeOwnedUnitsByKind() const;

  INVENTORY_SORT_TYPE sortType = INVENTORY_SORT_TYPE::RARE;
  INVENTORY_FILTER_TYPE filterType = FILTER_ALL;
  bool bOrderDescending = true;
};

// A list of owned units, as sort buttons and the unit farewell see it.
class IUpdateInventoryPanel : public ScreenInterface {
 public:
  using INVENTORY_SORT_TYPE = InventoryOrder::INVENTORY_SORT_TYPE;
  using INVENTORY_FILTER_TYPE = InventoryOrder::INVENTORY_FILTER_TYPE;

  virtual void UpdateInventoryScrollView() = 0;
  virtual void InventoryScrollViewSetting(INVENTORY_SORT_TYPE sorttype,
                                          INVENTORY_FILTER_TYPE filtertype, bool bSortChange) = 0;
  virtual void InventoryScrollViewSetting(INVENTORY_SORT_TYPE sorttype) = 0;
};
