// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/videos/shop_seal_item_ad.h"

#include "platform/engine/binder.h"

// Binds the tap handler, whose body is empty, by its name.
void ShopSealItemAd::Bind(Binder& bind) {
  BIND_METHOD(OnAdClick);
}

REGISTER_COMPONENT(ShopSealItemAd);
