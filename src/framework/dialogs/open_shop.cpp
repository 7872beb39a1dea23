#include "framework/dialogs/open_shop.h"

#include "framework/dialogs/dialog_manager.h"
#include "network/shared/string_message.h"

void OpenShop(ShopTab tab, DialogBase::DialogCallback callback, Dialog::Option option) {
  DialogManager& dialogs = DialogManager::Instance();
  Ref<SceneObject> shop = dialogs.GetDialog("ShopDlg");
  if (!shop) shop = dialogs.AddDialog("ShopDlg", {}, std::move(callback), option);
  if (shop) shop->SendMessage("OpenTab", static_cast<int>(tab));
}

void OfferCoinExchange(Dialog::Option option) {
  const auto onAnswer = [](const std::string& button) {
    if (button == "Yes") OpenShop(ShopTab::COIN);
  };
  DialogManager::Instance().AddDialog("DefaultYesNo", Define::StringMessage::NOT_ENOUGH_COIN,
                                      onAnswer, option);
}
