// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/units/tower_unit.h"

#include "battle/flow/game_manager.h"
#include "battle/units/tower_controller.h"
#include "battle/units/unit_manager.h"
#include "framework/services/sound_manager.h"
#include "framework/ui/ui_spawn_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_progress_bar.h"

namespace {

using StateTower = TowerController::StateTower;

// Handles a tower's hit points and passes its wear on to the TowerController, which does the
// drawing. Each accepted hit updates the bar, flashes the body and then either brings the tower
// down or rechecks its wear. The bar is created in OnUnitSetting, which must run before SetHp or
// Damage uses it.
constexpr Color kDamageColor = Color::Rgb(0xffb9b9);
constexpr float kBadBelow = 0.33f;
constexpr float kMediumBelow = 0.66f;

}  // namespace

void TowerUnit::OnUnitSetting() {
  // The bar is spawned once and reused when the tower is set up again.
  if (!hpSlider) {
    hpSlider = UISpawnManager::Instance().GuageBarSpawn(towerHpPos)->Get<UIProgressBar>();
  }
  hpSlider->SetValue(1);
  ShowHPBar(nullptr);
  originalColor = GetSpriteRenderer()->color;
}

void TowerUnit::SetHp(int hp, int currenthp) {
  // The sprites go back to GOOD here, which also lifts the lock left by an earlier fall.
  towerController->ResetTowerSprite();
  Unit::SetHp(hp, currenthp);
  hpSlider->SetValue(1);
  ShowHPBar(nullptr);
}

void TowerUnit::Damage(int atkDamage) {
  // The first outcome stands, whatever is still in the air.
  if (IsDie() || bNodamage_ || bHide || GameManager::Instance().HasOutcome()) return;

  hp_ -= atkDamage;
  hpSlider->SetValue(HpRate());
  FlashDamageColor();
  if (IsDie()) {
    SoundManager::Instance().PlayEffect(SoundManager::TOWER_DESTROY);
    Die();
  } else {
    SoundManager::Instance().PlayEffect(SoundManager::TOWER_DAMAGE);
    CheckStateTower();
  }
}

void TowerUnit::FlashDamageColor() {
  GetSpriteRenderer()->color = kDamageColor;
  // originalColor was stored at setup, not at the hit, so a second hit during a flash cannot save
  // the tint as the normal colour.
  CallAfter(DAMAGE_FLASH_TIME, "InvokeResetDamageColor",
            [this] { GetSpriteRenderer()->color = originalColor; });
}

void TowerUnit::CheckStateTower() {
  if (HpRate() < kMediumBelow) {
    // A rate of 0.7 changes nothing, 0.5 gives MEDIUM and 0.3 gives BAD.
    const StateTower worn = HpRate() < kBadBelow ? StateTower::BAD : StateTower::MEDIUM;
    // Setting the same state again would redraw the tower for nothing.
    if (towerController->GetStateTower() != worn) towerController->SetStateTower(worn);
  }
  animator->Play("hurt");
}

void TowerUnit::Die() {
  // With this flag the tower keeps its looks and its bar, and the team manager is not told of a
  // fall.
  if (bForceInvincibleTutorialUnit) return;

  towerController->SetStateTower(StateTower::DIE);
  animator->Play("death");
  GetTeamManager()->OnTowerDestroy();
  HideHPBar();
}

void TowerUnit::Attack() {
  if (missileIndex == kNoMissile) CLog::Error("missile id is invalid. check missile id");
}

void TowerUnit::HideUnit() {
  // Damage tests this flag. Only the controller's object is switched off below, not the unit
  // itself.
  bHide = true;
  towerController->Owner().SetActive(false);
  HideHPBar();
}

void TowerUnit::HideHPBar() {
  if (hpSlider) hpSlider->Owner().SetActive(false);
}

void TowerUnit::ShowHPBar(Ref<UIProgressBar> bar) {
  if (hpSlider) hpSlider->Owner().SetActive(true);
}

Ref<SpriteRenderer> TowerUnit::GetSpriteRenderer() {
  // This is the body's renderer, so a damage flash leaves the eye, bandage and ball untinted.
  return towerController->GetMainSpriteRenderer();
}

void TowerUnit::Bind(Binder& bind) {
  Unit::Bind(bind);
  BIND_FIELD(missileIndex);
  BIND_FIELD(animator);
  BIND_FIELD(towerController);
  BIND_FIELD(towerHpPos);
}

REGISTER_COMPONENT(TowerUnit);
