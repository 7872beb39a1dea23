// SPDX-License-Identifier: GPL-3.0-or-later
// The attack scripts that carry the body to the target in an arc.

#include "battle/attack_scripts/tween_animation_controller.h"
#include "battle/units/moveable_unit.h"
#include "platform/engine/binder.h"
#include "platform/engine/curve.h"
#include "platform/tween/tween_path.h"

// Leaps at the target, and when the clip calls it back retraces the leap, faster.
class TweenCurveAttackController : public TweenAnimationController {
 public:
  void StopAnimation() override {
    TweenAnimationController::StopAnimation();
    SetAnimatorSpeed(speedAnimationGo);
  }

  void Bind(Binder& bind) override {
    TweenAnimationController::Bind(bind);
    BIND_FIELD(movementCurve);
    BIND_FIELD(heightCurve);
    BIND_FIELD(middlePointCurve);
    BIND_FIELD(speedAnimationGo);
    BIND_FIELD(speedAnimationReturn);
  }

 protected:
  virtual Arc CreatePathMovementGo() const { return LeapOver(middlePointCurve, heightCurve); }
  virtual Arc CreatePathMovementReturn() const {
    return {pathMovement[2], pathMovement[1], pathMovement[0]};
  }

  // To the target, over a point at that share of the distance.
  Arc LeapOver(float share, float height) const {
    const Vec3 start = MovingPosition();
    const float lenghtAttack = std::abs(start.x - targetUnit->GetPosition().x);
    return {start, start + Vec3(lenghtAttack * share * Direction(), height, 0), StrikingPoint()};
  }

  float heightCurve = 0;

 private:
  Vec3 StrikingPoint() const { return {StrikingX(), initPositionAnimation.y, 0}; }

  // The script must not undo a slow or a freeze.
  void SetAnimatorSpeed(float speed) {
    animator->speed = speed * moveableUnit->unitController_->SlowRate();
  }

  void MovementGo() override {
    SetAnimatorSpeed(speedAnimationGo);
    // However the curve was drawn, the leap ends when its movement does.
    movementCurve.EndAt(1);
    TweenAnimationController::MovementGo();
    pathMovement = CreatePathMovementGo();
  }

  void SetNextPosition() override {
    if (movementGo) pathMovement.back() = StrikingPoint();
    PutOnPath(*targetMoving, pathMovement, timeAnimation >= 1 ? 1 : movementCurve(timeAnimation));
  }

  void ShowHitEffect() override {
    const Ref<SceneObject> effect = Owner().FindDescendant("hit_effect");
    if (effect) effect->SetPosition(Vec2(MovingPosition().x, effect->Position().y));
  }

  void GroupAttackEvent() override {
    Hit();
    startUpdate = false;
  }

  void MovementReturn() override {
    SetAnimatorSpeed(speedAnimationReturn);
    pathMovement = CreatePathMovementReturn();
    BeginMovement(false, animator->speed > 0 ? ReturnSeconds() / animator->speed : 0);
  }

  void AnimationCompleteEvent() override { SetAnimatorSpeed(speedAnimationGo); }

  Curve movementCurve;  // from the movement's time to the share of the way
  float middlePointCurve = 0.5f;
  float speedAnimationGo = 1;
  float speedAnimationReturn = 1.5f;
  Arc pathMovement{};
};
REGISTER_COMPONENT(TweenCurveAttackController);

// Leaps back in an even arc of its own.
class TweenActionPellenoController : public TweenCurveAttackController {
 private:
  Arc CreatePathMovementReturn() const override {
    return ArcBetween(MovingPosition(), initPositionAnimation, heightCurve);
  }
};
REGISTER_COMPONENT(TweenActionPellenoController);

// Leaps half as high.
class TweenRukatoUchuuController : public TweenCurveAttackController {
 private:
  Arc CreatePathMovementGo() const override { return LeapOver(0.5f, heightCurve / 2); }
};
REGISTER_COMPONENT(TweenRukatoUchuuController);
