// SPDX-License-Identifier: GPL-3.0-or-later
// The attack scripts that send out a thing of the figure's own and get it back.

#include "battle/attack_scripts/tween_animation_controller.h"
#include "battle/units/moveable_unit.h"
#include "platform/engine/binder.h"
#include "platform/tween/tween_path.h"

namespace {

// Starts each throw from the launch point.
class LaunchingScript : public TweenAnimationController {
 public:
  void Bind(Binder& bind) override {
    TweenAnimationController::Bind(bind);
    BIND_FIELD(initMissilPosition);
  }

 protected:
  void MovementGo() override {
    targetMoving->SetPosition(initMissilPosition->Position());
    TweenAnimationController::MovementGo();
  }

  Ref<SceneObject> initMissilPosition;
};

}  // namespace

// Shoots level, up to the margin before the target.
class TweenMissileAnimationController : public LaunchingScript {
 public:
  void Bind(Binder& bind) override {
    LaunchingScript::Bind(bind);
    BIND_OPTIONAL(hit_effect);
  }

 private:
  void SetNextPosition() override { OnSetNextPositionForward(); }

  void ShowHitEffect() override {
    if (hit_effect) hit_effect->SetPosition(destPosition);
  }

  Ref<SceneObject> hit_effect;
};
REGISTER_COMPONENT(TweenMissileAnimationController);

// Throws at the target's feet, by the margin beyond it.
class TweenKyoujinMissileController : public LaunchingScript {
 private:
  void SetNextPosition() override {
    if (!movementGo) return MoveStraightTo(initMissilPosition->Position());

    const Vec3 target = targetUnit->GetPosition();
    const float beyond = -maringDistance * static_cast<float>(targetUnit->direction);
    MoveStraightTo({target.x + beyond, target.y, MovingPosition().z});
  }
};
REGISTER_COMPONENT(TweenKyoujinMissileController);

// Throws at the target's feet, and the thing returns to its holder.
class TweenChuuseiShikiController : public LaunchingScript {
 public:
  void Bind(Binder& bind) override {
    LaunchingScript::Bind(bind);
    BIND_FIELD(returnPositionShield);
  }

 protected:
  virtual Vec3 StrikingPoint() const { return targetUnit->GetPosition(); }

 private:
  void SetNextPosition() override {
    MoveStraightTo(movementGo ? StrikingPoint() : returnPositionShield->Position());
  }

  Ref<SceneObject> returnPositionShield;
};
REGISTER_COMPONENT(TweenChuuseiShikiController);

// The same at the target's middle. Its clip may hide the stat icon while the thing is away.
class TweenKinopaController : public TweenChuuseiShikiController {
 public:
  void Bind(Binder& bind) override {
    TweenChuuseiShikiController::Bind(bind);
    BIND_OPTIONAL(iconStat);
  }

 private:
  Vec3 StrikingPoint() const override {
    return targetUnit->GetCenter() - Vec3(maringDistance * Direction(), 0, 0);
  }

  void AnimationCompleteEvent() override {
    if (iconStat) iconStat->SetActive(true);
  }

  Ref<SceneObject> iconStat;
};
REGISTER_COMPONENT(TweenKinopaController);

// Darts a thing down at the ground before the target.
class TweenMissileDownController : public TweenAnimationController {
 public:
  void Bind(Binder& bind) override {
    TweenAnimationController::Bind(bind);
    BIND_FIELD(attackPoint);
  }

 private:
  void MovementGo() override {
    AimAt(targetUnit->GetPosition());
    TweenAnimationController::MovementGo();
  }

  void SetNextPosition() override {
    const Vec3 target = targetUnit->GetPosition();
    MoveStraightTo(movementGo ? Vec3(StrikingX(), target.y, target.z) : destPosition);
  }

  void ShowHitEffect() override { attackPoint->SetPosition(destPosition); }

  Ref<SceneObject> attackPoint;
};
REGISTER_COMPONENT(TweenMissileDownController);

// Throws straight at the target's middle, and the thing comes back in an arc.
class TweenMoruviController : public TweenAnimationController {
 public:
  void Bind(Binder& bind) override {
    TweenAnimationController::Bind(bind);
    BIND_FIELD(attackPoint);
    BIND_FIELD(returnPoint);
  }

 private:
  static constexpr float kReturnHeight = 0.7f;

  void MovementGo() override {
    targetMoving->SetPosition(attackPoint->Position());
    TweenAnimationController::MovementGo();
  }

  void SetNextPosition() override {
    if (movementGo) return MoveStraightTo(targetUnit->GetCenter());
    PutOnPath(*targetMoving, pathReturn, timeAnimation);
  }

  void MovementReturn() override {
    pathReturn = ArcBetween(destPosition, returnPoint->Position(), kReturnHeight);
    targetMoving->SetPosition(pathReturn.front());
    BeginMovement(false, ReturnSeconds());
  }

  Ref<SceneObject> attackPoint;
  Ref<SceneObject> returnPoint;
  Arc pathReturn{};
};
REGISTER_COMPONENT(TweenMoruviController);
