// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/team/inventory_order.h"

// The unit list, as its sort buttons and the unit farewell see it.
class IUpdateUnitPanel : public ScreenInterface {
 public:
  using INVENTORY_SORT_TYPE = InventoryOrder::INVENTORY_SORT_TYPE;
  using INVENTORY_FILTER_TYPE = InventoryOrder::INVENTORY_FILTER_TYPE;

  virtual void UpdateUnitScrollView() = 0;
  virtual void UnitScrollViewSetting(INVENTORY_SORT_TYPE sorttype, INVENTORY_FILTER_TYPE filtertype,
                                     bool bSortChange) = 0;
  virtual void UnitScrollViewSetting(INVENTORY_SORT_TYPE sorttype) = 0;
};
