// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Attack scripts.
//
// A script sits on a unit's "Animation" object and moves one part of the figure during an attack:
// the body that dashes, the thing that is thrown, the tongue that stretches. The attack clip gives
// it its cues: CallMovementGo, CallGroupAttackEvent for the hit, CallMovementReturn. A cue counts
// only during a real attack, so a figure on show stays put and a stopped attack never hits.

#include <array>

#include "platform/engine/component.h"

class Animator;
class MoveableUnit;
class Unit;

// The timing that all attack scripts share. By itself it moves nothing and only deals the hit.
class TweenAnimationController : public Component {
 public:
  // Breaks the attack off and puts back what has moved.
  virtual void StopAnimation();

  void Bind(Binder& bind) override;

  Ref<Unit> targetUnit;

 protected:
  // A way through three points.
  using Arc = std::array<Vec3, 3>;

  virtual void OnStart() {}
  virtual void ShowHitEffect() {}
  virtual void SetNextPosition() {}
  virtual void AnimationCompleteEvent() {}
  virtual void GroupAttackEvent();
  virtual void MovementGo();
  virtual void MovementReturn();
  // Every frame of an attack, after the movement.
  virtual void AfterStep() {}

  bool IsAttacking() const;
  void Hit();
  void BeginMovement(bool go, float seconds);
  float GoSeconds() const { return SecondsOf(numFramesGo); }
  float ReturnSeconds() const { return SecondsOf(numFramesReturn); }
  float Progress() const { return Clamp01(timeAnimation); }
  float Direction() const;
  Vec3 MovingPosition() const { return targetMoving->Position(); }
  // The x that is the margin short of the target.
  float StrikingX() const;

  // Puts the moving object on the straight way from where this movement began.
  void MoveStraightTo(Vec3 end);
  // Level, up to the target and back.
  void OnSetNextPositionForward();
  static Arc ArcBetween(Vec3 from, Vec3 to, float height);
  // Turns the moving object down toward a point ahead of the unit.
  void AimAt(Vec3 point);

  Ref<MoveableUnit> moveableUnit;
  Ref<SceneObject> targetMoving;
  Ref<Animator> animator;
  float maringDistance = 0;
  Vec3 initPositionAnimation{0};  // where the go movement began
  Vec3 destPosition{0};
  Vec3 initlocalScale{1};
  float timeAnimation = 0;
  bool movementGo = false;
  bool startUpdate = false;

 private:
  void OnCreate() override;
  void Update() override;

  void OnUpdate();
  float SecondsOf(int frames) const;
  void KeepShadowBelow();
  void CallMovementGo();
  void CallMovementReturn();
  void CallGroupAttackEvent();

  int numFramesGo = 0;
  int numFramesReturn = 0;
  float framesPerSecondAttack = 30;
  Ref<SceneObject> shadow;  // of a script that moves the body; it stays on the ground below
  Vec3 shadowInitPosition{0};
  Vec3 initLocalPositionAnimation{0};
  Vec3 initPositionMovementReturn{0};
  float scaleTime = 0;
};
