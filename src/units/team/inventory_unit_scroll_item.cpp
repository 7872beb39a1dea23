// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/binder.h"
#include "platform/ui/ui_drag_drop_item.h"

// A unit card for layouts that only need it to be carried about.
class InventoryUnitScrollItem : public UIDragDropItem {};

REGISTER_COMPONENT(InventoryUnitScrollItem);
