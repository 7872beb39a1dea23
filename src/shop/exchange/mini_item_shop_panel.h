// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"

class UISprite;
class UserInfoManager;

// One battle item of the compact exchange.
class MiniItemShopItem : public Component {
 public:
  void SetItemIndex(int index);
  void SetPrice(int price);
  void SetHaveCount(int count);
  void OnBuy();
  void Bind(Binder& bind) override;

 private:
  void BuyConfirmCallback(const std::string& buttonId);

  Ref<UISprite> itemImage_;
  Ref<UILabel> priceLabel_;
  Ref<UILabel> haveCountLabel_;
  int itemIndex_ = 0;
  int itemPrice_ = 0;
};

// A small dialog that sells four of the battle items. It appears without a sound or a bounce.
class MiniItemShopPanel : public DialogBase {
 public:
  void SetUserInfoMng(Ref<UserInfoManager> userInfo);
  void Bind(Binder& bind) override;

 private:
  // Its own start: the base dialog's would play the sound and the bounce.
  void Start() override;
  void Update() override;

  std::vector<Ref<MiniItemShopItem>> item_;
  Ref<UILabel> haveCoinLabel_;
  Ref<UserInfoManager> userInfoMng_;
  double timer_ = 0;  // real time of the last refresh of the coins
};
