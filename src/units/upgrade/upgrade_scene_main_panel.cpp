// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/upgrade/upgrade_scene_main_panel.h"

#include "framework/catalogue/upgrade_table_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "platform/engine/binder.h"
#include "platform/text/enum_text.h"
#include "platform/text/strings.h"
#include "rules/player/player_function.h"

namespace {

// A failed answer changes neither level nor coins.
void ResponsePlayerUpgrade(Define::PlayerUpgradeType type,
                           const backend::Result<APIPlayerUpgradeRes>& answer) {
  if (!answer) return;
  // A successful answer must carry a row, since at throws on an empty list; the new level and the
  // coins both come from that first row.
  const rows::Upgraded& row = answer->field.at(0);
  UserInfoManager::Instance().SetUpgradeLevel(static_cast<int>(type), row.level);
  UserInfoManager::Instance().TakeCoins(row);
}

}  // namespace

void UpgradeSceneMainPanel::OnCreate() {
  UpgradeTableManager::Instance().RequestUpgradePrice();
}

// Each answer goes with the type that its request bought, since a second purchase may be sent
// before the first is answered.
void UpgradeSceneMainPanel::SendUpgradeRequest(Define::PlayerUpgradeType upgradeType) {
  // Kept so that Upgrade, which takes no argument, buys another level of the type last sent.
  sendUpgradeType_ = upgradeType;
  APIPlayerUpgradeReq request;
  // The server gets the enumerator's name in lower case, so renaming an enumerator changes the
  // request.
  request.upgrade_type = ToLower(EnumName(upgradeType));
  NetworkProcesser::Request<APIPlayerUpgradeRes>(APICommand::PLAYER_UPGRADE, request,
                                                 PlayerFunction::player_upgrade)
      .Then(std::bind_front(ResponsePlayerUpgrade, upgradeType));
}

REGISTER_COMPONENT(UpgradeSceneMainPanel);
