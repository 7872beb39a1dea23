// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The offers as the shop panels keep them. Prices are in seals.
namespace ShopItemInfo {

struct Coin {
  int id_ = 0;
  int coin_ = 0;
  int extra_ = 0;
  int seal_ = 0;
};

struct Heart {
  int id_ = 0;
  int heart_ = 0;
  int extra_ = 0;
  int seal_ = 0;
};

struct Booster {
  int id_ = 0;
  std::string category_;
  int time_ = 0;  // seconds
  int seal_ = 0;
};

}  // namespace ShopItemInfo
