// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/exchange/mini_item_shop_panel.h"

#include "framework/core/zeto_util.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/open_shop.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/define.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_sprite.h"
#include "shop/exchange/item_purchase.h"

namespace {

// Sells four battle items for coins in a small dialog. SetUserInfoMng fills the rows and keeps the
// player's data; until it is called, Update leaves the coin label alone. Each row runs its own
// purchase: OnBuy asks, BuyConfirmCallback checks the coins and sends the order, and the answer
// renews that row's count. The row never touches the coin label, which catches up through Update's
// polling.
constexpr double kRefreshSeconds = 0.1;

}  // namespace

void MiniItemShopItem::SetItemIndex(int index) {
  itemIndex_ = index;
  itemImage_->SetSpriteName(ZetoUtil::GetItemIdConvertSpriteName(index));
}

void MiniItemShopItem::SetPrice(int price) {
  itemPrice_ = price;
  priceLabel_->SetText(std::to_string(price));
}

void MiniItemShopItem::SetHaveCount(int count) {
  haveCountLabel_->SetText(std::to_string(count));
}

void MiniItemShopItem::OnBuy() {
  DialogManager::Instance().AddDialog("DefaultYesNo", Define::StringMessage::CONFIRM_BUY,
                                      WhileAlive(&MiniItemShopItem::BuyConfirmCallback));
}

void MiniItemShopItem::BuyConfirmCallback(const std::string& buttonId) {
  if (buttonId != "Yes") return;
  // Coins equal to the price are enough: at a price of 300, a player with 300 goes on to the
  // purchase, while one with 299 is sent to the coin shop and nothing is ordered.
  if (UserInfoManager::Instance().TotalCoin() < itemPrice_) return OpenShop(ShopTab::COIN);
  PurchaseItems(itemIndex_).Then(WhileAlive([this](const auto& answer) {
    // The count is read again from the player's data, not reckoned here. After a failed purchase
    // the label keeps its old number.
    if (answer) SetHaveCount(UserInfoManager::Instance().GetItemCount(itemIndex_));
  }));
}

void MiniItemShopItem::Bind(Binder& bind) {
  BIND_FIELD(itemImage_);
  BIND_FIELD(priceLabel_);
  BIND_FIELD(haveCountLabel_);
  BIND_METHOD(OnBuy);
}

void MiniItemShopPanel::SetUserInfoMng(Ref<UserInfoManager> userInfo) {
  using enum Define::SkillItemIndex;
  userInfoMng_ = userInfo;
  size_t place = 0;
  for (const Define::SkillItemIndex item : {FREEZE, SLOW, METEO, INVINCIBLE}) {
    // The order of the list decides which row shows which item. The template must bind at least
    // four rows, or at() throws.
    const int id = static_cast<int>(item);
    MiniItemShopItem& row = *item_.at(place++);
    row.SetItemIndex(id);
    row.SetHaveCount(userInfo->GetItemCount(id));
    row.SetPrice(ItemPurchasePrice(id));
  }
}

void MiniItemShopPanel::Start() {
  timer_ = Time::RealNow();
  const int depth = Get<UIPanel>()->Depth();
  // One above the dialog's own panel, so that the rows are drawn over it.
  for (const Ref<MiniItemShopItem>& row : item_) row->Get<UIPanel>()->SetDepth(depth + 1);
}

// On real time, so that the coins stay right while the game stands still under the dialog.
void MiniItemShopPanel::Update() {
  if (!userInfoMng_ || Time::RealNow() - timer_ <= kRefreshSeconds) return;
  haveCoinLabel_->SetText(std::to_string(userInfoMng_->TotalCoin()));
  timer_ = Time::RealNow();
}

void MiniItemShopPanel::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(item_);
  BIND_FIELD(haveCoinLabel_);
}

REGISTER_COMPONENT(MiniItemShopItem);
REGISTER_COMPONENT(MiniItemShopPanel);
