// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/shared/define_enums.h"
#include "platform/engine/component.h"

// Loads the tables of the upgrade screen and sends its purchases.
class UpgradeSceneMainPanel : public Component {
 public:
  // Buys one level of sendUpgradeType_.
  void Upgrade() { SendUpgradeRequest(sendUpgradeType_); }
  void SendUpgradeRequest(Define::PlayerUpgradeType upgradeType);

  Define::PlayerUpgradeType sendUpgradeType_{};

 private:
  void OnCreate() override;
};
