// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shop/exchange/shop_rows.h"

class UIButton;

// One booster on offer.
class BoosterItem : public ShopRow {
 public:
  // The booster that a video pays for. The catalogue also lists it fourth.
  static constexpr int kVideoBoosterId = 4;

  static std::string GetBoosterName(const std::string& category);

  void SetData(int id, int time, int sealPrice);
  void EableBuyButton();
  void DisableBuyButton();
  void TurnOnBuyButton();
  void TurnOffBuyButton();
  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> timeLabel_;
  Ref<UILabel> sealPriceLabel_;  // the video booster's row has none
  Ref<UIButton> buyButton_;
};
