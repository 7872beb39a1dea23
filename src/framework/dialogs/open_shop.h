// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"

// The numbers of the shop dialog's tabs.
enum class ShopTab { ITEM, HEART, COIN, SEAL, ETC };

// Turns the open shop to a tab, or opens it there.
void OpenShop(ShopTab tab, DialogBase::DialogCallback callback = {},
              Dialog::Option option = Dialog::BLACK_MASK);

// Tells the player that the coins are short; "Yes" opens the shop's coin tab.
void OfferCoinExchange(Dialog::Option option = Dialog::NONE);
