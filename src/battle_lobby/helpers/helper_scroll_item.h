// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle_lobby/helpers/helper_row.h"
#include "framework/player/friend_info.h"

// A side-kick's row. A side-kick helps for coins.
class HelperScrollItem : public HelperRow {
 public:
  static constexpr int HELPER_PRICE = 500;

  void InitHelperItem(IBattleLobbySelectHelperTeam* manager, HelperInfoPtr info, int unitId);

  void Bind(Binder& bind) override;

 private:
  void Choose() override;
  void Release() override;
  static void CallbackCoinPanel(const std::string& buttonId);

  Ref<UILabel> priceLabel_;
  HelperInfoPtr helperInfo_;
};

// The row of a side-kick who rests for a day after helping on this device.
class HelperTimeScrollItem : public HelperScrollItem {
 public:
  void InitHelperItem(IBattleLobbySelectHelperTeam* manager, HelperInfoPtr info, int unitId,
                      int remainMinute);
  bool IsEnableUse() const { return Get<HelperRestView>()->IsEnableUse(); }

 private:
  void RewardVideo();
};
