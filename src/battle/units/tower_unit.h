// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle/units/unit.h"

class TowerController;

// A side's tower: it stands still, wears down, and loses the battle for its side when it falls.
class TowerUnit : public Unit {
 public:
  void Damage(int atkDamage) override;
  void Attack() override;
  void Die() override;
  bool isTower() const override { return true; }
  void SetHp(int hp, int currenthp) override;
  void HideHPBar() override;
  // Always shows its own bar.
  void ShowHPBar(Ref<UIProgressBar> bar) override;
  Ref<SpriteRenderer> GetSpriteRenderer() override;

  // It can no longer be seen or hurt, but still stops the other side's units.
  void HideUnit();
  Ref<TowerController> GetTowerController() const { return towerController; }

  void Bind(Binder& bind) override;

 private:
  static constexpr int kNoMissile = -1;

  void OnUnitSetting() override;
  void CheckStateTower();
  void FlashDamageColor();

  Ref<UIProgressBar> hpSlider;
  int missileIndex = kNoMissile;
  Ref<Animator> animator;
  Ref<TowerController> towerController;
  Ref<SceneObject> towerHpPos;
  bool bHide = false;
};
