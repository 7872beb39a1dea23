// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/exchange/exchange_page.h"

#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_scroll_view.h"
#include "shop/dialog/shop_dlg.h"

// The common part of the shop's exchange pages: it asks before a purchase, passes a yes to the
// derived page's RequestBuy and reports the gain through Announce. The list goes back to its start
// each time the page is shown.
void ExchangePage::OnEnable() {
  scrollView_->ResetPosition();
}

void ExchangePage::AskToBuy(int id, int price, Currency currency) {
  using namespace Define::StringMessage;
  const UserInfoManager& user = UserInfoManager::Instance();
  const bool inCoins = currency == Currency::COINS;
  // Stored before the question, as the answer brings only the button's name. A balance equal to
  // the price is enough.
  buyItemId_ = id;
  if ((inCoins ? user.TotalCoin() : user.TotalSeal()) >= price) {
    DialogManager::Instance().AddDialog("DefaultYesNo", CONFIRM_BUY,
                                        WhileAlive(&ExchangePage::BuyItemAnswer));
    return;
  }
  // This answer captures only the currency, so it does not depend on the page still being there.
  DialogManager::Instance().AddDialog(
      "DefaultYesNo", inCoins ? CONFIRM_MOVE_TO_COIN_SHOP : CONFIRM_MOVE_TO_SEAL_SHOP,
      [inCoins](const std::string& buttonId) {
        if (buttonId == "Yes") OpenShop(inCoins ? ShopTab::COIN : ShopTab::SEAL);
      });
}

void ExchangePage::BuyItemAnswer(const std::string& buttonId) {
  if (buttonId == "Yes") RequestBuy();
}

void ExchangePage::Announce(const std::string& gain) {
  if (IsDestroyed()) return;
  // The page must sit below a ShopDlg in the scene. An empty gain refreshes the balances without a
  // message.
  Owner().GetInParents<ShopDlg>()->UpdateLabel();
  if (!gain.empty()) DialogManager::Instance().AddDialog("DefaultOk", gain);
}

void ExchangePage::Bind(Binder& bind) {
  BIND_FIELD(scrollView_);
}
