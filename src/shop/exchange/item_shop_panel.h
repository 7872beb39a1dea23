// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/shop_records.h"
#include "platform/backend/result.h"
#include "shop/exchange/exchange_page.h"

class ShopItemItem;
class UILabel;

// The page that sells battle items for coins.
class ItemShopPanel : public ExchangePage {
 public:
  void Bind(Binder& bind) override;

 private:
  void Start() override { ShowItem(); }
  void Update() override;
  void ShowItem();
  void OnBuyButton(int id);
  void RequestBuy() override;
  void ResponseItemBuy(const backend::Result<APIItemBuyRes>& answer);

  std::vector<Ref<ShopItemItem>> shopItemItem_;  // by item id, from 1
  Ref<UILabel> amountCoinLabel_;
  double timer_ = 0;  // game time of the last refresh of the coins
};
