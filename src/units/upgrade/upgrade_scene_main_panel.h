#pragma once

#include "network/shared/define_enums.h"
#include "platform/engine/component.h"

// Loads the tables of the upgrade screen and sends its purchases.
class UpgradeSceneMainPanel : public Component {
 public:
  void SendUpgradeRequest(Define::PlayerUpgradeType upgradeType);

 private:
  void OnCreate() override;
};
