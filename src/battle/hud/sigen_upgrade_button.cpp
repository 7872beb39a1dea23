// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/hud/sigen_upgrade_button.h"

#include "battle/flow/game_manager.h"
#include "battle/hud/hud_helpers.h"
#include "battle/sides/player_controller.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"

namespace {

// Keeps the upgrade button in step with the player's SigenManager, which holds the level, the
// price and the purchase itself. Start registers the button there, and Update repeats Setting
// until the manager reports that it is set up; after that it refreshes the look every frame. A tap
// only asks for the upgrade, while the new level and price appear through UpgradeProcess.
SigenManager& Resource() {
  return *PlayerController::Instance().GetSigenManager();
}

}  // namespace

void SigenUpgradeButton::Start() {
  uilabel = Owner().FindChild("Label")->Get<UILabel>();
  uibutton = Get<UIButton>();
  pushAnimation->SetActive(false);
  if (!GameManager::IsLevelDesignScene()) hud::ShowChild(Owner(), "maxIcon", false);
  Resource().RegistUpgradeButton(this);
  Setting();
}

// The battle may start after this button does, and only then are the prices known.
void SigenUpgradeButton::Setting() {
  lvLabel->SetText(std::to_string(Resource().GetCurrentSigenLevel()));
  uilabel->SetText(std::to_string(Resource().GetSigenUpgradeCost()));
  bSettingComplete = Resource().IsSettingComplete();
}

void SigenUpgradeButton::Update() {
  if (!bSettingComplete) return Setting();
  const bool upgradeable = Resource().IsSigenUpgradeable();
  hud::ShowChild(Owner(), "not_ready_sprite", !upgradeable);
  upgradeAbleAnimation->SetActive(upgradeable);
  // Equality means that the look is the opposite of what is wanted, so the button is touched only
  // on a change: upgradeable with a disabled look gives true, and the look is cleared.
  if (uibutton->HasDisabledLook() == upgradeable) uibutton->SetDisabledLook(!upgradeable);
  // Brings back the icon that UpgradeProcess hides, as soon as the push animation is inactive.
  if (!pushAnimation->IsActiveSelf()) defaultSigenIcon->SetActive(true);
}

void SigenUpgradeButton::OnClick() {
  // Before the set-up is complete, a tap neither buys nor sounds. A refused upgrade gives the
  // error sound; the sound of success belongs to UpgradeProcess.
  if (bSettingComplete && !Resource().SigenUpgrade()) hud::Play(SoundManager::STAGE_ERROR);
}

void SigenUpgradeButton::UpgradeProcess() {
  hud::Play(SoundManager::STAGE_PUSH);
  Setting();
  if (Resource().IsSigenMaxGrade()) {
    uibutton->SetInteractable(false);
    hud::ShowChild(Owner(), "maxIcon", true);
    uilabel->Owner().SetActive(false);
  }
  defaultSigenIcon->SetActive(false);
}

void SigenUpgradeButton::Bind(Binder& bind) {
  BIND_FIELD(upgradeAbleAnimation);
  BIND_FIELD(pushAnimation);
  BIND_FIELD(defaultSigenIcon);
  BIND_FIELD(lvLabel);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(SigenUpgradeButton);
