// SPDX-License-Identifier: GPL-3.0-or-later
// The attack scripts that stretch a sprite to the target: its x scale is its length.

#include <glm/geometric.hpp>

#include "battle/attack_scripts/tween_animation_controller.h"
#include "battle/units/moveable_unit.h"
#include "platform/engine/binder.h"
#include "platform/tween/tween.h"

namespace {

// How many sprites of that length span the two points.
float LengthsBetween(Vec3 a, Vec3 b, float spriteLength) {
  return spriteLength > 0 ? glm::distance(a, b) / spriteLength : 0;
}

// Grows the sprite from its shortest to the distance between the unit and its target.
class StretchingScript : public TweenAnimationController {
 public:
  void StopAnimation() override {
    TweenAnimationController::StopAnimation();
    Tween::Stop(*targetMoving);
    targetMoving->SetLocalScale(initlocalScale);
  }

  void Bind(Binder& bind) override {
    TweenAnimationController::Bind(bind);
    BIND_FIELD(minScaleSize);
  }

 protected:
  Vec3 Shortest() const { return {minScaleSize, 1, 1}; }
  void PutAtTarget(SceneObject& object, float rise) const {
    object.SetPosition(
        Vec3(targetUnit->GetCenter().x, MovingPosition().y + rise, MovingPosition().z));
  }

  float spriteLength_ = 1;

 private:
  void MovementGo() override {
    initlocalScale = Shortest();
    targetMoving->SetLocalScale(initlocalScale);
    TweenAnimationController::MovementGo();
  }

  void SetNextPosition() override {
    const float scaleValue =
        LengthsBetween(moveableUnit->GetPosition(), targetUnit->GetPosition(), spriteLength_);
    targetMoving->SetLocalScale({Mix(minScaleSize, scaleValue, Progress()), 1, 1});
  }

  float minScaleSize = 0;
};

}  // namespace

// A tongue, which is drawn in again after the hit.
class TweenAnimationKaeruController : public StretchingScript {
 public:
  void Bind(Binder& bind) override {
    StretchingScript::Bind(bind);
    bind.Field("sizeSpriteTongue", spriteLength_);
    BIND_FIELD(effect);
  }

 private:
  void ShowHitEffect() override { PutAtTarget(*effect, 0); }

  void MovementReturn() override {
    startUpdate = false;
    Tween::ScaleTo(*targetMoving, Shortest(), {.time = ReturnSeconds(), .ease = "linear"});
  }

  Ref<SceneObject> effect;
};
REGISTER_COMPONENT(TweenAnimationKaeruController);

// A beam, which keeps its length until the clip hides it.
class TweenBouinRukatoController : public StretchingScript {
 public:
  void Bind(Binder& bind) override {
    StretchingScript::Bind(bind);
    bind.Field("sizeSpriteBeam", spriteLength_);
  }

 private:
  void MovementReturn() override { startUpdate = false; }
};
REGISTER_COMPONENT(TweenBouinRukatoController);

// A jet of water. After CallGroupAttackEvent it spurts once more, after GroupAttackEvent it stands.
class TweenUchuuBrotherController : public StretchingScript {
 public:
  void Bind(Binder& bind) override {
    StretchingScript::Bind(bind);
    bind.Field("sizeSpriteWater", spriteLength_);
    BIND_FIELD(attackPoint);
    bind.Method("GroupAttackEvent", this, &TweenUchuuBrotherController::OwnGroupAttackEvent);
  }

 private:
  static constexpr float kSplashRise = 0.25f;

  void ShowHitEffect() override { PutAtTarget(*attackPoint, kSplashRise); }

  void OwnGroupAttackEvent() {
    if (!IsAttacking()) return;
    Hit();
    startUpdate = false;
  }

  Ref<SceneObject> attackPoint;
};
REGISTER_COMPONENT(TweenUchuuBrotherController);

// A ray that is turned to the target's feet; its middle piece stretches.
class TweenUchuuRoboController : public TweenAnimationController {
 public:
  void StopAnimation() override {
    TweenAnimationController::StopAnimation();
    targetMoving->SetLocalScale(initlocalScale);
  }

  void Bind(Binder& bind) override {
    TweenAnimationController::Bind(bind);
    BIND_FIELD(middleEffectGameObject);
    BIND_FIELD(hitEffectGameObject);
    BIND_FIELD(sizeSprite);
  }

 private:
  void MovementGo() override {
    AimAt(targetUnit->GetPosition());
    middleEffectGameObject->SetLocalScale(Vec3(1));
    TweenAnimationController::MovementGo();
  }

  void SetNextPosition() override {
    destPosition = targetUnit->GetPosition();
    AimAt(destPosition);
    const float lengths = LengthsBetween(MovingPosition(), destPosition, sizeSprite);
    middleEffectGameObject->SetLocalScale({Mix(1.0f, lengths, Progress()), 1, 1});
    hitEffectGameObject->SetPosition(destPosition);
  }

  void MovementReturn() override { startUpdate = false; }

  Ref<SceneObject> middleEffectGameObject;
  Ref<SceneObject> hitEffectGameObject;
  float sizeSprite = 1;
};
REGISTER_COMPONENT(TweenUchuuRoboController);
