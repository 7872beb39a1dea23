// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/shop_records.h"
#include "platform/backend/result.h"
#include "shop/exchange/exchange_page.h"

class ShopPackItem;

// A page that sells packs for stones. Its catalogue is asked for once a run.
class PackPage : public ExchangePage {
 public:
  struct Pack {
    int id = 0;
    int amount = 0;
    int extra = 0;  // a bonus, in percent
    int seal = 0;
  };

  void Bind(Binder& bind) override;

 protected:
  // An empty pack for an unknown id.
  Pack FindPack(int id) const;

 private:
  void Start() override;
  Task ShowItem();
  void OnBuyButton(int id);
  virtual std::vector<Pack>& ItemList() const = 0;
  virtual Task RequestPriceData() = 0;

  std::vector<Ref<ShopPackItem>> rows_;
};

// Coins for stones.
class CoinPanel : public PackPage {
  std::vector<Pack>& ItemList() const override;
  Task RequestPriceData() override;
  void RequestBuy() override;
  void ResponsBuyCoin(const backend::Result<APIBuyCoinRes>& answer);
};

// Stamina for stones.
class HeartShopPanel : public PackPage {
  std::vector<Pack>& ItemList() const override;
  Task RequestPriceData() override;
  void RequestBuy() override;
  void ResponsBuyHeart(const backend::Result<APIBuyHeartRes>& answer);
};
