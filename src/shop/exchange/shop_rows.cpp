// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/exchange/shop_rows.h"

#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/string_message.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"

namespace Message = Define::StringMessage;

// Fills the exchange's rows and passes a tap on the buy button to the page. SetData stores the
// offer's id and writes the labels, and OnBuyButton hands that id to the callback the page has
// set; without a callback a tap does nothing. A pack row first asks its subclass for a Refusal
// and, if there is one, shows it instead of telling the page. Coin and heart packs differ in their
// wording and their cap.
void ShopRow::OnBuyButton() {
  if (OnBuyButton_) OnBuyButton_(id_);
}

void ShopRow::Bind(Binder& bind) {
  BIND_METHOD(OnBuyButton);
}

void ShopItemItem::SetData(int id, const std::string& spriteName, const std::string& name,
                           int count, int haveCount, int coinPrice) {
  id_ = id;
  itemImageSprite_->SetSpriteName(spriteName);
  // A name "Slow" with a count of 3 reads "Slow (3個)".
  itemNameLabel_->SetText(FormatText("{0} ({1}個)", name, count));
  coinPriceLabel_->SetText(GroupDigits(coinPrice));
  SetHaveCount(haveCount);
}

void ShopItemItem::SetHaveCount(int haveCount) {
  haveCountLabel_->SetText(FormatText(Message::HAVE_ITEM_COUNT, haveCount));
}

void ShopItemItem::Bind(Binder& bind) {
  ShopRow::Bind(bind);
  BIND_FIELD(itemImageSprite_);
  BIND_FIELD(itemNameLabel_);
  BIND_FIELD(haveCountLabel_);
  BIND_FIELD(coinPriceLabel_);
}

void ShopPackItem::SetData(int id, int item, int extra, int sealPrice) {
  id_ = id;
  // Kept as a number because the label holds formatted text, and OnBuyButton needs the amount to
  // check the cap.
  amount_ = item;
  itemLabel_->SetText(ItemText(item));
  // An extra of 10 reads "(+10 %)". With no bonus the label is cleared.
  extraLabel_->SetText(extra == 0 ? "" : FormatText("(+{0} %)", extra));
  sealPriceLabel_->SetText(std::to_string(sealPrice));
}

void ShopPackItem::OnBuyButton() {
  // Checked at the tap and not when the row is filled, so that whatever was gained or spent in
  // between counts.
  const char* refusal = Refusal(amount_);
  if (!refusal) return ShopRow::OnBuyButton();
  DialogManager::Instance().AddDialog("DefaultOk", refusal);
}

void ShopPackItem::Bind(Binder& bind) {
  ShopRow::Bind(bind);
  BIND_FIELD(itemLabel_);
  BIND_FIELD(extraLabel_);
  BIND_FIELD(sealPriceLabel_);
}

std::string ShopCoinItem::ItemText(int item) const {
  return Message::COIN + GroupDigits(item) + Message::COUNT;
}

const char* ShopCoinItem::Refusal(int amount) const {
  // Widened to 64 bits before the addition, so that a large total plus a large pack cannot
  // overflow an int.
  const std::int64_t after = std::int64_t{UserInfoManager::Instance().TotalCoin()} + amount;
  // Landing exactly on the cap is allowed: if it were 1000, a pack of 100 would pass at 900 coins
  // and be refused at 901.
  const bool full = after > TemplateText::GAME_VALUE::MAX_COIN;
  return full ? Message::COIN_MAX_OVER : nullptr;
}

std::string ShopHeartItem::ItemText(int item) const {
  return FormatText(Message::PETIRO, item);
}

const char* ShopHeartItem::Refusal(int amount) const {
  const bool full =
      UserInfoManager::Instance().Heart + amount > TemplateText::GAME_VALUE::MAX_HEART;
  return full ? Message::HEART_MAX_OVER : nullptr;
}

REGISTER_COMPONENT(ShopItemItem);
REGISTER_COMPONENT(ShopCoinItem);
REGISTER_COMPONENT(ShopHeartItem);
