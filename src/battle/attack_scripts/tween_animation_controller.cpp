// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/attack_scripts/tween_animation_controller.h"

#include "battle/missiles/angles.h"
#include "battle/units/moveable_unit.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"

namespace {

// Keeps BeginMovement from dividing by zero: with no frames or no frame rate the movement lasts
// 0.001 s, so scaleTime is 1000.
constexpr float kShortestMovement = 0.001f;

}  // namespace

// Before the unit's first set-up, which already stops the script.
void TweenAnimationController::OnCreate() {
  animator = Get<Animator>();
  // Without a bound part the script moves its own object. The local position read here is the rest
  // pose that StopAnimation restores.
  if (!targetMoving) targetMoving = Owner();
  initlocalScale = targetMoving->LocalScale();
  initLocalPositionAnimation = targetMoving->LocalPosition();
  if (shadow) shadowInitPosition = shadow->LocalPosition();
  OnStart();
}

void TweenAnimationController::Update() {
  if (!IsAttacking()) return;
  // Death or a stun ends the attack for good, while a freeze only holds it: timeAnimation stands
  // still and the movement later goes on from there.
  if (moveableUnit->IsDie() || moveableUnit->GetState() == Unit::UNIT_LOGIC_STATE::STUN) {
    return StopAnimation();
  }
  if (moveableUnit->IsFreezeState()) return;

  if (startUpdate) OnUpdate();
  KeepShadowBelow();
  AfterStep();
}

void TweenAnimationController::OnUpdate() {
  // Time runs from 0 to 1 over a movement: 15 frames at 30 per second take 0.5 s, so scaleTime is
  // 2 and a 0.1 s frame adds 0.2.
  timeAnimation += Time::Delta() * scaleTime;
  // Placed before the end check, so the last step still runs with a time past 1, which Progress()
  // clamps to land exactly on the end.
  SetNextPosition();
  if (timeAnimation <= 1) return;

  startUpdate = false;
  if (!movementGo) AnimationCompleteEvent();
}

void TweenAnimationController::KeepShadowBelow() {
  if (!shadow) return;
  // Only x is followed, so a leap leaves the shadow at its own height.
  const float moved = targetMoving->LocalPosition().x - initLocalPositionAnimation.x;
  shadow->SetLocalPosition(shadowInitPosition + Vec3(moved, 0, 0));
}

bool TweenAnimationController::IsAttacking() const {
  return targetUnit && !moveableUnit->IsExhibitionUnit();
}

void TweenAnimationController::CallMovementGo() {
  if (IsAttacking()) MovementGo();
}

void TweenAnimationController::CallMovementReturn() {
  if (IsAttacking()) MovementReturn();
}

void TweenAnimationController::CallGroupAttackEvent() {
  if (IsAttacking()) GroupAttackEvent();
}

void TweenAnimationController::MovementGo() {
  initPositionAnimation = MovingPosition();
  BeginMovement(true, GoSeconds());
}

void TweenAnimationController::MovementReturn() {
  // The way back starts wherever the object is now, even if the go movement was cut short.
  initPositionMovementReturn = MovingPosition();
  destPosition = initPositionAnimation;
  BeginMovement(false, ReturnSeconds());
}

void TweenAnimationController::GroupAttackEvent() {
  Hit();
  MovementReturn();
}

void TweenAnimationController::Hit() {
  ShowHitEffect();
  moveableUnit->OnAnimationAttackEvent();
}

void TweenAnimationController::StopAnimation() {
  animator->ResetTrigger("attack");
  startUpdate = false;
  // With no target IsAttacking() is false, so later cues and updates do nothing until a new one is
  // set.
  targetUnit = nullptr;
  targetMoving->SetLocalPosition(initLocalPositionAnimation);
  // Must follow the reset of the position, which makes the shadow's shift zero.
  KeepShadowBelow();
}

void TweenAnimationController::BeginMovement(bool go, float seconds) {
  movementGo = go;
  timeAnimation = 0;
  scaleTime = 1 / std::max(seconds, kShortestMovement);
  startUpdate = true;
}

float TweenAnimationController::SecondsOf(int frames) const {
  return framesPerSecondAttack > 0 ? static_cast<float>(frames) / framesPerSecondAttack : 0;
}

float TweenAnimationController::Direction() const {
  return static_cast<float>(moveableUnit->direction);
}

float TweenAnimationController::StrikingX() const {
  // With a target at x 10 and a margin of 2, this is 8 for Direction() 1 and 12 for -1.
  return targetUnit->GetPosition().x - maringDistance * Direction();
}

void TweenAnimationController::MoveStraightTo(Vec3 end) {
  destPosition = end;
  // The start stays fixed while the end may change each frame, so a moving target is still met at
  // full progress.
  const Vec3 start = movementGo ? initPositionAnimation : initPositionMovementReturn;
  targetMoving->SetPosition(Mix(start, end, Progress()));
}

void TweenAnimationController::OnSetNextPositionForward() {
  const Vec3 here = MovingPosition();
  MoveStraightTo(movementGo ? Vec3(StrikingX(), here.y, here.z) : destPosition);
}

TweenAnimationController::Arc TweenAnimationController::ArcBetween(Vec3 from, Vec3 to,
                                                                   float height) {
  return {from, Mix(from, to, 0.5f) + Vec3(0, height, 0), to};
}

void TweenAnimationController::AimAt(Vec3 point) {
  targetMoving->SetRotation(-DegreesBetween({Direction(), 0}, point - MovingPosition()));
}

void TweenAnimationController::Bind(Binder& bind) {
  BIND_FIELD(moveableUnit);
  BIND_OPTIONAL(targetMoving);
  BIND_OPTIONAL(shadow);
  BIND_FIELD(numFramesGo);
  BIND_FIELD(numFramesReturn);
  BIND_FIELD(framesPerSecondAttack);
  BIND_FIELD(maringDistance);
  BIND_METHOD(CallMovementGo);
  BIND_METHOD(CallMovementReturn);
  BIND_METHOD(CallGroupAttackEvent);
}

REGISTER_COMPONENT(TweenAnimationController);
