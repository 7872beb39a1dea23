// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/booster/booster_item.h"

#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"

// Names just the one category; any other gives an empty text.
std::string BoosterItem::GetBoosterName(const std::string& category) {
  return category == "player_unit_exp" ? Define::StringMessage::BOOSTER_NAME_EXPERIENCE : "";
}

// Fills one row of the booster shop. The time comes in seconds and is shown in minutes for the
// video booster and in hours for the rest: 1800 gives +30分 for the former, 7200 gives 120 minutes
// and so +2時間 for the latter. Whole-number division drops any remainder.
void BoosterItem::SetData(int id, int time, int sealPrice) {
  const int minutes = time / 60;
  id_ = id;
  timeLabel_->SetText(id == kVideoBoosterId ? FormatText("+{0}分", minutes)
                                            : FormatText("+{0}時間", minutes / 60));
  if (sealPriceLabel_) sealPriceLabel_->SetText(FormatText("X{0}", sealPrice));
}

// Greys the button in or out but leaves it visible, whereas TurnOnBuyButton and TurnOffBuyButton
// show or hide its whole object. The two states are independent.
void BoosterItem::EableBuyButton() {
  buyButton_->SetInteractable(true);
}

void BoosterItem::DisableBuyButton() {
  buyButton_->SetInteractable(false);
}

void BoosterItem::TurnOnBuyButton() {
  buyButton_->Owner().SetActive(true);
}

void BoosterItem::TurnOffBuyButton() {
  buyButton_->Owner().SetActive(false);
}

void BoosterItem::Bind(Binder& bind) {
  ShopRow::Bind(bind);
  BIND_FIELD(timeLabel_);
  BIND_OPTIONAL(sealPriceLabel_);
  BIND_FIELD(buyButton_);
}

REGISTER_COMPONENT(BoosterItem);
