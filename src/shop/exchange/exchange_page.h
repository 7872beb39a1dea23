// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class UIScrollView;

// A page of the shop that trades one thing for another, after asking.
class ExchangePage : public Component {
 public:
  void Bind(Binder& bind) override;

 protected:
  enum class Currency { COINS, STONES };

  // Asks whether to buy, or whether to go and get what the player is short of.
  void AskToBuy(int id, int price, Currency currency);
  // Also when the shop has been closed meanwhile.
  void Announce(const std::string& gain);

  int buyItemId_ = 0;

 private:
  void OnEnable() override;
  void BuyItemAnswer(const std::string& buttonId);
  virtual void RequestBuy() = 0;

  Ref<UIScrollView> scrollView_;
};
