// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/stage_info/help_items.h"

#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_toggle.h"

// Shows a help item's fixed price on its label when the item starts, and registers the item and
// the marker of its container as components.
void BattleLobbyHelpItem::Start() {
  uitoggle = Get<UIToggle>();
  priceLabel->SetText(std::to_string(priceItem));
}

void BattleLobbyHelpItem::Bind(Binder& bind) {
  BIND_FIELD(index);
  BIND_FIELD(priceLabel);
  BIND_OPTIONAL(nameLabel);
}

REGISTER_COMPONENT(BattleLobbyHelpItem);
REGISTER_COMPONENT(ItemSkillsController);
