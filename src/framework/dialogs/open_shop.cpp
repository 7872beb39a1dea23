#include "framework/dialogs/open_shop.h"

#include "framework/dialogs/dialog_manager.h"
#include "network/shared/string_message.h"
#include "shop/dialog/shop_dlg.h"

void OpenShop(ShopTab tab, DialogBase::DialogCallback callback, Dialog::Option option) {
  DialogManager& dialogs = DialogManager::Instance();
  Ref<ShopDlg> shop = dialogs.GetDialog<ShopDlg>("ShopDlg");
  if (!shop || shop->IsClosing()) {
    shop = dialogs.AddDialog<ShopDlg>("ShopDlg", {}, std::move(callback), option);
  }
  shop->OpenTab(tab);
}

void OfferCoinExchange(Dialog::Option option) {
  const auto onAnswer = [](const std::string& button) {
    if (button == "Yes") OpenShop(ShopTab::COIN);
  };
  DialogManager::Instance().AddDialog("DefaultYesNo", Define::StringMessage::NOT_ENOUGH_COIN,
                                      onAnswer, option);
}
