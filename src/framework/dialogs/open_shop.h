#pragma once

<<<<<<< HEAD enum class ShopTab { HEART = 1, COIN = 2, SEAL = 3 };

// Turns the shop dialog to a tab, and opens it first unless it is open.
void OpenShop(ShopTab tab);
=======
#include "framework/dialogs/dialog_base.h"

// The numbers of the shop dialog's tabs.
enum class ShopTab { ITEM, HEART, COIN, SEAL };

// Turns the open shop to a tab, or opens it there.
void OpenShop(ShopTab tab, DialogBase::DialogCallback callback = {},
              Dialog::Option option = Dialog::BLACK_MASK);
>>>>>>> e312114 (Join the battle to its units, the shop and the skills, and let tests enter it)
