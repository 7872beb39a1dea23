// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/helpers/helper_scroll_item.h"

#include "battle_lobby/helpers/helper_rest.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/open_shop.h"
#include "framework/player/property_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_toggle.h"

// Offers side-kicks for coins and keeps the shared selection and the coin display in step with the
// check box. Choose checks the price against the player's coins before it reports the helper and
// stores selectHelperInfo; Release undoes both. The timed variant adds a rest on top, read from
// this device's record and ended by a video.
void HelperScrollItem::InitHelperItem(IBattleLobbySelectHelperTeam* manager, HelperInfoPtr info,
                                      int unitId) {
  helperInfo_ = std::move(info);
  Show(manager, helperInfo_->helperId_, helperInfo_->nickname_, helperInfo_->level_,
       CustomTextureCacheManager::Instance().GetUnitProfileTextureRoundCorner(unitId));
  priceLabel_->SetText(std::to_string(HELPER_PRICE));
}

// The price is added to the coins already committed to items: with 300 for items the player needs
// 300 + 500 = 800, and exactly 800 is enough.
void HelperScrollItem::Choose() {
  const int total = helperTeamManager_->GetSelectHelpItemPrice() + HELPER_PRICE;
  if (UserInfoManager::Instance().TotalCoin() < total) {
    // The box is already checked when Choose runs, so a refusal has to uncheck it. The return then
    // leaves the selection and the coins untouched.
    uiToggle->SetValue(false);
    DialogManager::Instance().AddDialog("DefaultYesNo", Define::StringMessage::NOT_ENOUGH_COIN,
                                        CallbackCoinPanel);
    return;
  }
  HelperRow::Choose();
  GlobalSceneDataManager::Instance().selectHelperInfo = helperInfo_;
  // Passes the whole sum, not the change: 800 here and 300 in Release for the same items.
  PropertyManager::Instance().CoinSubtraction(total);
}

void HelperScrollItem::Release() {
  HelperRow::Release();
  GlobalSceneDataManager::Instance().selectHelperInfo = nullptr;
  PropertyManager::Instance().CoinSubtraction(helperTeamManager_->GetSelectHelpItemPrice());
}

void HelperScrollItem::CallbackCoinPanel(const std::string& buttonId) {
  if (buttonId == "Yes") OpenShop(ShopTab::COIN);
}

void HelperScrollItem::Bind(Binder& bind) {
  HelperRow::Bind(bind);
  BIND_FIELD(priceLabel_);
}

// The base call must come first, because it sets the playerId_ that the rest is looked up by.
void HelperTimeScrollItem::InitHelperItem(IBattleLobbySelectHelperTeam* manager, HelperInfoPtr info,
                                          int unitId, int remainMinute) {
  HelperScrollItem::InitHelperItem(manager, std::move(info), unitId);
  // This device's record wins over remainMinute, which serves only a side-kick without one.
  const int minutes = HelperRest::SideKickMinutesLeft(playerId_).value_or(remainMinute);
  if (minutes <= 0) {
    Get<HelperRestView>()->ShowUsable();
  } else {
    Get<HelperRestView>()->ShowResting(minutes, WhileAlive(&HelperTimeScrollItem::RewardVideo));
  }
}

// Unlike a friend's, this rest is ended on the device alone, so the row becomes usable at once.
void HelperTimeScrollItem::RewardVideo() {
  HelperRest::WakeSideKick(playerId_);
  Get<HelperRestView>()->ShowUsable();
  UserInfoManager::Instance().LogMovie("helper");
}

REGISTER_COMPONENT(HelperScrollItem);
REGISTER_COMPONENT(HelperTimeScrollItem);
