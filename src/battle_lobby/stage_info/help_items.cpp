#include "battle_lobby/stage_info/help_items.h"

#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"

void BattleLobbyHelpItem::Start() {
  priceLabel->SetText(std::to_string(kPrice));
}

void BattleLobbyHelpItem::Bind(Binder& bind) {
  BIND_FIELD(index);
  BIND_FIELD(priceLabel);
}

REGISTER_COMPONENT(BattleLobbyHelpItem);
REGISTER_COMPONENT(ItemSkillsController);
