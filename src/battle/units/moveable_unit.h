// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle/effects/effect_base.h"
#include "battle/units/unit.h"
#include "battle/units/unit_effect.h"

class PhysicsBody;
class TweenAnimationController;

// A walking unit of either side. It walks until the other side's front unit is in range, attacks,
// waits out its interval and goes on; it is knocked back once, at half its hit points.
class MoveableUnit : public Unit {
 public:
  static constexpr int kNoMissile = -1;

  void SetState(UNIT_LOGIC_STATE changeState);
  void ForceState(UNIT_LOGIC_STATE state) { SetState(state); }
  UNIT_LOGIC_STATE GetState() const override { return state_; }
  // False while it stands behind its own tower.
  bool CheckValidMyPosition() const;
  bool CheckEnemyInMySight() const;

  void Damage(int atkDamage) override;
  void Attack() override;
  void Die() override;
  void UnitStatusApply() override;
  // Without a bar it spawns one at its feet.
  void ShowHPBar(Ref<UIProgressBar> bar) override;
  void HideHPBar() override;

  bool IsFreezeState() const { return HasMagicState(UNIT_MAGIC_STATE::FREEZE); }
  bool IsFrozenState() const { return IsFreezeState(); }
  // Puts back whatever the attack script has moved, if there is one.
  void StopAttackScript();
  void ResetTornado() {}
  void OnFadeOutUpdate(float alpha);

  // The moment at which an attack strikes or fires.
  void OnAnimationAttackEvent();
  void OnAnimationAttackEndEvent() { SetState(UNIT_LOGIC_STATE::IDLE); }
  // Strikes every unit of the enemy side that is nearer than that.
  void AttackArea(float lenghtAttack);

  const UnitEffect& GetUnitEffect() const { return unitEffects; }
  std::vector<int> GetEffectIdList() const override;
  void ShowMeleeEffectHit();
  void ShowCriticalEffect();
  void ShowStunEffect();
  void ShowRunEffect();

  void Bind(Binder& bind) override;

  int missileId = kNoMissile;
  bool isPaused = false;

 private:
  void OnUnitSetting() override;
  void Update() override;

  void InitReferences();
  // Throws when it has none.
  const UnitInfoForBattle& Stats() const;
  void StepState();
  // A slow stretches the attack and the interval after it.
  void CountSlowedTime();
  void SelectUnlessFrozen(AnimationController::AnimationCharacter animation);
  void Stun();
  void FallDownAnimation();
  void OnKnockbackEnd();
  void DieUnit();
  void SlideBack(float distance, std::function<void()> onEnd);
  void RefreshHPBar();

  void OnChangeMagicStage(UNIT_MAGIC_STATE state, float time) override;
  void SetFreezeState(float time);
  void SetSlowState(float time);
  void SetInvincibleState(float time);
  void InvokeResetFreeze();
  // The tint alone hardly shows on a dark body, so a frozen unit is also cased in ice.
  void ShowFrost();
  void HideFrost();
  void InvokeResetSlow();
  void InvokeResetInvincible();
  void FlashDamageColor();
  void InvokeResetDamageColor();

  void Strike(Unit& victim);
  void FireMissile();
  Vec3 HitEffectPosition() const;
  void LayerOwnHitSprite();
  Ref<SceneObject> GetEffect(int effectId, Vec3 showPosition, Ref<Unit> enemyunit,
                             EffectBase::PositionEffect positionEffect, float size);
  Vec3 CheckDirection(Vec3 effectScale) const;

  UNIT_LOGIC_STATE state_ = UNIT_LOGIC_STATE::MOVE;
  float curTime = 0;  // seconds in this state
  int num_missiles_to_shoot = 0;
  bool bSettingComplete = false;
  UnitEffect unitEffects;
  Ref<TweenAnimationController> tweenAnimationController_;
  Ref<PhysicsBody> body_;
  Ref<SceneObject> attackPointTransform;
  Ref<UIProgressBar> hpSlider;
  Ref<SceneObject> hpPos;
};
