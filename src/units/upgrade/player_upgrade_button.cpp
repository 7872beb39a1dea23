// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/upgrade/player_upgrade_button.h"

#include "framework/catalogue/upgrade_table_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/open_shop.h"
#include "framework/player/user_info_manager.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "units/upgrade/upgrade_scene_main_panel.h"

namespace {

// Shows one kind of player upgrade, chosen by type_, and offers its next level for coins. Update
// waits until the upgrade table is ready, draws the item once, and draws it again whenever the
// user's level differs from currentLevel_. A tap checks the coins and asks for a yes, and OnDialog
// then passes the kind to the parent panel. Nothing is redrawn there: the button follows once
// Update sees the new level.
const Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

UpgradeTableManager& Table() {
  return UpgradeTableManager::Instance();
}

}  // namespace

int PlayerUpgradeButton::UpgradeLevel() const {
  return UserInfoManager::Instance().GetUpgradeLevel(static_cast<int>(type_));
}

int PlayerUpgradeButton::ValueAt(int level) const {
  // Levels count from 1 and the table's entries from 0, so level 1 reads entry 0 and a level below
  // 1 has no value. Each kind other than the two named here reads the tower's HP.
  if (type_ == Define::PlayerUpgradeType::SIGEN_SPEED) return Table().GetSigenSpeed(level - 1);
  if (type_ == Define::PlayerUpgradeType::SIGEN_MAX) return Table().GetSigenMax(level - 1);
  return Table().GetTowerHP(level - 1);
}

void PlayerUpgradeButton::Start() {
  Sibling("wait").SetActive(true);
}

void PlayerUpgradeButton::Update() {
  if (!Table().IsSettingComplete()) return;
  // The exchange is true only on the first pass, which forces a first drawing even if
  // currentLevel_ happens to match already.
  if (!std::exchange(bItemSetting, true) || currentLevel_ != UpgradeLevel()) UpdateItem();
  if (Table().IsMax(currentLevel_)) {
    InactiveBtn->SetActive(true);
    BuyBtn->SetActive(false);
  }
}

void PlayerUpgradeButton::UpdateItem() {
  // Set first, since ShowValues and ShowLock both read it.
  currentLevel_ = UpgradeLevel();
  lvLabel_->SetText(FormatText("Lv.{0}", currentLevel_));
  priceLabel_->SetText(std::to_string(Table().GetPrice(currentLevel_)));
  const bool atMax = Table().IsMax(currentLevel_ + 1);
  ShowValues(atMax);
  ShowLock(atMax);
  Sibling("wait").SetActive(false);
}

void PlayerUpgradeButton::ShowValues(bool atMax) {
  const auto show = [this](std::string_view label, int level) {
    Sibling(label).Get<UILabel>()->SetText(FormatText("{0:N0}", ValueAt(level)));
  };
  Sibling("status").SetActive(!atMax);
  Sibling("max_mark").SetActive(atMax);
  lvLabel_->Owner().SetActive(!atMax);
  show("currentValueLabel", currentLevel_);
  // At the top there is no next level to look up, and the before and after labels are hidden with
  // "status".
  if (atMax) return;
  show("status/before", currentLevel_);
  show("status/after", currentLevel_ + 1);
}

void PlayerUpgradeButton::ShowLock(bool atMax) {
  // An upgrade may not pass the player's own level: at player level 5, upgrade level 4 is open and
  // 5 is locked, with the tip naming Lv.6.
  const bool locked = currentLevel_ >= UserInfoManager::Instance().Level;
  lockObject->SetActive(locked);
  Get<UISprite>()->color = locked ? kLockedTint : Color::White();
  levelUlockTipLabel_->Owner().SetActive(!atMax);
  levelUlockTipLabel_->SetText(FormatText("Lv.{0}で\n開放だゾ", currentLevel_ + 1));
}

void PlayerUpgradeButton::OnClick() {
  if (!Table().IsSettingComplete()) return;
  // Asks for the level anew instead of using the drawn one. Coins equal to the price are enough.
  if (UserInfoManager::Instance().TotalCoin() < Table().GetPrice(UpgradeLevel())) {
    return OfferCoinExchange(Dialog::BLACK_MASK);
  }
  DialogManager::Instance().AddDialog("DefaultYesNo", "パワーアップする？",
                                      WhileAlive(&PlayerUpgradeButton::OnDialog),
                                      Dialog::BLACK_MASK);
}

void PlayerUpgradeButton::OnDialog(const std::string& buttonname) {
  if (ToLower(buttonname) != "yes") return;
  // Set before the call, since Upgrade takes no argument and the kind reaches the panel through
  // this field.
  parentPanel_->sendUpgradeType_ = type_;
  parentPanel_->Upgrade();
}

void PlayerUpgradeButton::Bind(Binder& bind) {
  BIND_FIELD(type_);
  BIND_FIELD(lvLabel_);
  BIND_FIELD(priceLabel_);
  BIND_FIELD(parentPanel_);
  BIND_FIELD(lockObject);
  BIND_FIELD(levelUlockTipLabel_);
  BIND_FIELD(BuyBtn);
  BIND_FIELD(InactiveBtn);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(PlayerUpgradeButton);
