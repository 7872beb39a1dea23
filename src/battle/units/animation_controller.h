// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class Animator;
class MoveableUnit;
class PhysicsBody;

// The bridge between a walking unit's logic and its figure: picks the clip, sets the walking
// velocity, applies freeze and slow to both, and relays the clips' events to the unit.
class AnimationController : public Component {
 public:
  enum class AnimationCharacter { idle, run, hurt, attack, death };

  // Begins a life of the unit, standing and facing right.
  void Reset();
  void SelectAnimation(AnimationCharacter animationSelected);
  bool IsStandAnimationState() const;

  void SetSpeedMove(float speed);
  // Takes the walking speed that a leader skill's start or end has left.
  void SetBuff(float speed);
  void SetVelocity(float speed);
  // -1 turns a newly spawned unit to the left.
  void SetDirection(int dir);
  int GetMovementDirection() const;

  void Freeze();
  void FreezeReset();
  void Slow();
  void SlowReset();
  bool IsFrozen() const { return freezeActivated; }
  // The factor on walking and animation speed.
  float SlowRate() const { return slowRate; }

  void PauseTornado();
  void ResumeTornado();

  void Bind(Binder& bind) override;

  float originalAnimSpeed = 1;

 private:
  void OnCreate() override;

  void SelectExhibitionAnimation();
  void RememberSpeedMove();
  void UpdateSlowRate();
  void UpdateSpeedMove();
  void UpdateSpeedMoveSlowReset();
  void ApplySlowRate(bool toVelocity);
  void MoveBodyAt(float speed);

  void AttackEvent();
  void AttackEndEvent();
  void DeathEvent();
  void ShowMeleeEffectHit();
  void RunEffect();
  void PlayIdleSound();

  Ref<Animator> anim;
  Ref<SceneObject> mainBody;
  Ref<MoveableUnit> moveableUnit;
  Ref<PhysicsBody> body_;
  AnimationCharacter animationCharacter = AnimationCharacter::idle;
  float speedMove = 0;
  float originalSpeedMove = 0;
  float previousSpeedMove = 0;  // no velocity is set while this is 0
  float slowRate = 1;
  bool freezeActivated = false;
  bool slowActivated = false;
  bool buffSpeedActivated = false;
  Vec3 originalLocalPosAnimation{0};
};
