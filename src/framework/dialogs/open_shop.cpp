// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/open_shop.h"

#include "framework/core/screen_hooks.h"
#include "framework/dialogs/dialog_manager.h"
#include "network/shared/string_message.h"

// Passes shop requests on to the openShop screen hook, so no shop dialog is named here.
void OpenShop(ShopTab tab, DialogBase::DialogCallback callback, Dialog::Option option) {
  ScreenHooks::Get().openShop(tab, std::move(callback), option);
}

void OfferCoinExchange(Dialog::Option option) {
  const auto onAnswer = [](const std::string& button) {
    // Any other answer does nothing. The option shapes the question alone; the shop opens with its
    // default mask.
    if (button == "Yes") OpenShop(ShopTab::COIN);
  };
  DialogManager::Instance().AddDialog("DefaultYesNo", Define::StringMessage::NOT_ENOUGH_COIN,
                                      onAnswer, option);
}
