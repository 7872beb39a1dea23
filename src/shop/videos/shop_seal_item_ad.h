// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

// A shop item that would give stones for installing another app. The game makes no such offers, so
// a tap and every report of an install are taken and do nothing.
class ShopSealItemAd : public Component {
 public:
  void OnAdClick() {}
  void OnAppInstallSuccess(const std::string& appId) {}
  void RequestAdReward(const std::string& appId) {}
  void OnAppInstallFail() {}
  void Bind(Binder& bind) override;
};
