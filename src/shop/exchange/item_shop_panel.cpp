// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/exchange/item_shop_panel.h"

#include "framework/catalogue/skill_masters.h"
#include "framework/core/zeto_util.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/string_message.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "shop/exchange/item_purchase.h"
#include "shop/exchange/shop_rows.h"

namespace {

namespace Message = Define::StringMessage;

constexpr double kRefreshSeconds = 0.1;
// Grouped by commas; the format writes no point, so there is none to turn into a comma.
constexpr std::string_view kCoinFormat = "{0:###,###,###,###0}";

// What the message after a purchase calls each item, by id.
constexpr std::array kItemWords = {"", "時計", "スロー", "竜巻 ", "無敵", "隕石落下"};

const std::string& NameOf(int id) {
  return SkillItemMaster::SkillInfoList().at(id).name_;
}

}  // namespace

void ItemShopPanel::ShowItem() {
  int id = 0;
  for (const Ref<ShopItemItem>& row : shopItemItem_) {
    ++id;
    row->SetData(id, ZetoUtil::GetItemIdConvertSpriteName(id), NameOf(id), kItemsPerPurchase,
                 UserInfoManager::Instance().GetItemCount(id), ItemPurchasePrice(id));
    row->OnBuyButton_ = WhileAlive(&ItemShopPanel::OnBuyButton);
  }
}

void ItemShopPanel::Update() {
  if (Time::Now() - timer_ <= kRefreshSeconds) return;
  amountCoinLabel_->SetText(FormatText(kCoinFormat, UserInfoManager::Instance().TotalCoin()));
  timer_ = Time::Now();
}

// Three that would not all fit are not sold, since the ones over the cap would be paid for and
// lost.
void ItemShopPanel::OnBuyButton(int id) {
  const int after = UserInfoManager::Instance().GetItemCount(id) + kItemsPerPurchase;
  if (after > TemplateText::GAME_VALUE::MAX_ITEM) {
    DialogManager::Instance().AddDialog("DefaultOk",
                                        FormatText(Message::ITEM_MAX_OVER, NameOf(id)));
    return;
  }
  AskToBuy(id, ItemPurchasePrice(id), Currency::COINS);
}

void ItemShopPanel::RequestBuy() {
  PurchaseItems(buyItemId_, {ResponseCode::MAX_ITEM})
      .Then(Callback(&ItemShopPanel::ResponseItemBuy));
}

void ItemShopPanel::ResponseItemBuy(const backend::Result<APIItemBuyRes>& answer) {
  if (!answer) return;
  if (answer->result == ResponseCode::MAX_ITEM) {
    DialogManager::Instance().AddDialog("DefaultOk",
                                        FormatText(Message::ITEM_MAX_OVER, NameOf(buyItemId_)));
    return;
  }
  const rows::ItemCount& item = answer->field.at(0).item.at(0);
  if (!IsDestroyed()) {
    // Plain digits until the next refresh groups them.
    amountCoinLabel_->SetText(std::to_string(UserInfoManager::Instance().TotalCoin()));
    shopItemItem_.at(item.item_id - 1)->SetHaveCount(item.count);
  }
  Announce(FormatText(Message::RECV_ITEM_REWAD, kItemWords.at(item.item_id), kItemsPerPurchase));
}

void ItemShopPanel::Bind(Binder& bind) {
  ExchangePage::Bind(bind);
  BIND_FIELD(shopItemItem_);
  BIND_FIELD(amountCoinLabel_);
}

REGISTER_COMPONENT(ItemShopPanel);
