// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class UILabel;
class UISprite;

// An offer with a buy button, which reports the offer's id to its page.
class ShopRow : public Component {
 public:
  virtual void OnBuyButton();
  void Bind(Binder& bind) override;

  std::function<void(int id)> OnBuyButton_;

 protected:
  int id_ = 0;
};

// A battle item for coins.
class ShopItemItem : public ShopRow {
 public:
  void SetData(int id, const std::string& spriteName, const std::string& name, int count,
               int haveCount, int coinPrice);
  void SetHaveCount(int haveCount);
  void Bind(Binder& bind) override;

 private:
  Ref<UISprite> itemImageSprite_;
  Ref<UILabel> itemNameLabel_;
  Ref<UILabel> haveCountLabel_;
  Ref<UILabel> coinPriceLabel_;
};

// A pack for stones. It refuses a player who can hold no more of what is in it.
class ShopPackItem : public ShopRow {
 public:
  void SetData(int id, int item, int extra, int sealPrice);
  void OnBuyButton() override;
  void Bind(Binder& bind) override;

 private:
  virtual std::string ItemText(int item) const = 0;
  // Null while there is room for the whole pack: what would pass the cap would be paid for and
  // lost.
  virtual const char* Refusal(int amount) const = 0;

  int amount_ = 0;  // what the pack gives
  Ref<UILabel> itemLabel_;
  Ref<UILabel> extraLabel_;
  Ref<UILabel> sealPriceLabel_;
};

// A pack of coins.
class ShopCoinItem : public ShopPackItem {
  std::string ItemText(int item) const override;
  const char* Refusal(int amount) const override;
};

// A pack of stamina.
class ShopHeartItem : public ShopPackItem {
  std::string ItemText(int item) const override;
  const char* Refusal(int amount) const override;
};
