// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/hud/skill_item_button.h"

#include "battle/flow/battle_data_controller.h"
#include "battle/flow/game_manager.h"
#include "battle/hud/hud_helpers.h"
#include "battle/sides/player_controller.h"
#include "framework/catalogue/skill_masters.h"
#include "framework/dialogs/confirm_dialogs.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/open_shop.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/api_command.h"
#include "network/records/shop_records.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_sprite.h"
#include "rules/content/item_function.h"

namespace {

// Spends a battle item on a tap, or sells the player more when the stock is empty. A purchase runs
// from OfferPurchase through ItemBuyCallback and RequestBuyItem to ResponseItemBuy, which stores
// the new coins and stock and then uses the item at once. Both ways end in UseItem, which sets
// bUse_ and locks the button until ActivateButton is called.
constexpr char kQuestion[] = "BuyItemYesNoDlg";
constexpr int kItemsPerPurchase = 3;
constexpr float kCheckSeconds = 0.1f;
constexpr Dialog::Option kHoldingTheBattle = Dialog::STOP_TIME_SCAIL | Dialog::BLACK_MASK;

}  // namespace

bool SkillItemButton::HasStock() const {
  return UserInfoManager::Instance().GetItemCount(ItemId()) > 0;
}

// The price of a whole purchase: an item at 50 costs 150. RequestBuyItem sends the same
// kItemsPerPurchase, so the price shown and the number ordered stay together.
int SkillItemButton::Price() const {
  return SkillItemMaster::SkillInfoList().at(ItemId()).price_ * kItemsPerPurchase;
}

// The shop can add to the stock at any time.
void SkillItemButton::Update() {
  timer_ += Time::Delta();
  if (timer_ < kCheckSeconds) return;
  timer_ = 0;
  // Only stock that has arrived needs polling; the empty look is set by Start or ActivateButton.
  if (HasStock()) CheckActivateType();
}

void SkillItemButton::CheckActivateType() {
  // Update keeps polling after the use, and without this check remaining stock would give the used
  // button its bright look again.
  if (bUse_) return;
  hud::ShowChild(Owner(), "buy", !HasStock());
  Get<UIButton>()->target->color = HasStock() ? Color::White() : hud::kDimmed;
}

void SkillItemButton::OnClick() {
  if (!GameManager::Instance().IsGamePlaying()) return;
  hud::Play(SoundManager::DEFAULT_TAB);
  if (HasStock()) {
    UseItem();
  } else {
    OfferPurchase();
  }
}

void SkillItemButton::UseItem() {
  PlayerController::Instance().UseItemSkill(skillIndex, true, true);
  DeactivaeButton();
}

void SkillItemButton::DeactivaeButton() {
  Get<UIButton>()->SetInteractable(false);
  hud::ShowChild(Owner(), "buy", false);
  BattleDataController::Instance().GetCurrentBattleLog()->UseItem(ItemId());
  bUse_ = true;
}

void SkillItemButton::ActivateButton() {
  Get<UIButton>()->SetInteractable(true);
  // Must be cleared before CheckActivateType, which returns at once while it is set.
  bUse_ = false;
  CheckActivateType();
}

void SkillItemButton::OfferPurchase() {
  const SkillItemMaster::SkillItemInfo& item = SkillItemMaster::SkillInfoList().at(ItemId());
  const auto question = DialogManager::Instance().AddDialog<BuyItemYesNoDlg>(
      kQuestion, "購入して使う？", WhileAlive(&SkillItemButton::ItemBuyCallback),
      kHoldingTheBattle);
  question->SetItem(ItemId(), Price(), item.name_, item.desc_);
  question->SetHaveCoin(UserInfoManager::Instance().TotalCoin());
}

void SkillItemButton::ItemBuyCallback(const std::string& buttonId) {
  if (buttonId == "Yes") {
    // The coins are compared when the answer comes, not when the question opens. Too few lead to
    // the coin shop, and the return skips CloseDialog, so this code leaves the question open.
    if (UserInfoManager::Instance().TotalCoin() < Price()) return OpenShop(ShopTab::COIN);
    RequestBuyItem();
    DialogManager::Instance().CloseDialog(kQuestion, false);
  } else if (buttonId == "Shop") {
    // The item shop gets this same callback, so its button ids are handled by these branches as
    // well.
    OpenShop(ShopTab::ITEM, WhileAlive(&SkillItemButton::ItemBuyCallback), kHoldingTheBattle);
  } else if (buttonId == "Close") {
    DialogManager::Instance().CloseAll(false);
  }
}

void SkillItemButton::RequestBuyItem() {
  APIItemBuyReq request;
  request.item_id = ItemId();
  request.count = kItemsPerPurchase;
  NetworkProcesser::SendProcess(APICommand::BUY_ITEM, request,
                                Callback(&SkillItemButton::ResponseItemBuy), ItemFunction::buy_item,
                                true);
}

void SkillItemButton::ResponseItemBuy(const Answer& answer) {
  const auto response = NetworkProcesser::RecvProcess<APIItemBuyRes>(answer);
  if (response.IsError()) return;
  const APIItemBuyRes::Field& purchase = response.field.at(0);
  UserInfoManager& user = UserInfoManager::Instance();
  user.TakeCoins(purchase.player.at(0));
  // The answer carries the new total, so it replaces the stored count and is not added to it.
  user.SetItemsUser(ItemId(), purchase.item.at(0).count);
  // Coins and stock are recorded above in any case, because the purchase has been made. The use
  // needs a living button and a running battle; otherwise the bought items simply stay in stock.
  if (!IsDestroyed() && GameManager::Instance().IsGamePlaying()) UseItem();
}

void SkillItemButton::Bind(Binder& bind) {
  BIND_FIELD(skillIndex);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(SkillItemButton);
