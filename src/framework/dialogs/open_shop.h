#pragma once

enum class ShopTab { HEART = 1, COIN = 2, SEAL = 3 };

// Turns the shop dialog to a tab, and opens it first unless it is open.
void OpenShop(ShopTab tab);
