// SPDX-License-Identifier: GPL-3.0-or-later
// The attack scripts that move the body straight at the target.

#include "battle/attack_scripts/tween_animation_controller.h"
#include "battle/units/moveable_unit.h"
#include "platform/engine/binder.h"
#include "platform/render/particles/trail_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_path.h"

// Dashes out, and stays at the target until the clip calls it back.
class TweenForwardAnimationController : public TweenAnimationController {
 private:
  void SetNextPosition() override { OnSetNextPositionForward(); }

  void GroupAttackEvent() override {
    Hit();
    startUpdate = false;
  }
};
REGISTER_COMPONENT(TweenForwardAnimationController);

// Rams the target and rebounds.
class TweenSnoumanController : public TweenAnimationController {
 public:
  void Bind(Binder& bind) override {
    TweenAnimationController::Bind(bind);
    BIND_FIELD(hit_effect);
  }

 private:
  static constexpr Vec2 kHitOffset{2, 0.4f};

  void SetNextPosition() override { OnSetNextPositionForward(); }

  void ShowHitEffect() override {
    hit_effect->SetPosition(MovingPosition() + Vec3(kHitOffset.x * Direction(), kHitOffset.y, 0));
  }

  Ref<SceneObject> hit_effect;
};
REGISTER_COMPONENT(TweenSnoumanController);

// Dashes out and leaps back. The other leaping scripts are variations of it.
class TweenOtonaSollinaController : public TweenAnimationController {
 public:
  void Bind(Binder& bind) override {
    TweenAnimationController::Bind(bind);
    BIND_FIELD(heightReturnJump);
  }

 protected:
  virtual Vec3 StrikingPoint() const {
    return {StrikingX(), initPositionAnimation.y, initPositionAnimation.z};
  }
  virtual Vec3 LandingPoint() const { return initPositionAnimation; }

  void SetNextPosition() override {
    if (movementGo) return MoveStraightTo(StrikingPoint());
    PutOnPath(*targetMoving, pathReturn, timeAnimation);
  }

  void MovementReturn() override {
    TweenAnimationController::MovementReturn();
    pathReturn = ArcBetween(MovingPosition(), LandingPoint(), heightReturnJump);
  }

 private:
  Arc pathReturn{};
  float heightReturnJump = 1;
};
REGISTER_COMPONENT(TweenOtonaSollinaController);

// Leaves a trail, and a puff at each take-off. The clip deals the hit with its own AttackEvent.
class TweenNekoNinjaController : public TweenOtonaSollinaController {
 public:
  void Bind(Binder& bind) override {
    TweenOtonaSollinaController::Bind(bind);
    BIND_FIELD(trailRender);
    BIND_FIELD(jumpEffect);
    BIND_FIELD(jumpEffect_transform);
  }

 private:
  static constexpr int kTrailAboveBody = 2;
  static constexpr Vec3 kReturnPuffRise{0, 0.25f, 0};

  void GroupAttackEvent() override {}

  void MovementGo() override {
    SortTrail();
    jumpEffect->SetPosition(jumpEffect_transform->Position());
    TweenOtonaSollinaController::MovementGo();
  }

  void MovementReturn() override {
    jumpEffect->SetPosition(MovingPosition() + kReturnPuffRise);
    TweenOtonaSollinaController::MovementReturn();
  }

  // Each life of the unit may be on another lane.
  void SortTrail() {
    const Ref<SpriteRenderer> body = moveableUnit->GetSpriteRenderer();
    trailRender->Owner().SetLayer(body->SortingLayer());
    trailRender->SetSortingLayer(body->SortingLayer());
    trailRender->sortingOrder = body->sortingOrder + kTrailAboveBody;
  }

  Ref<TrailRenderer> trailRender;
  Ref<SceneObject> jumpEffect;
  Ref<SceneObject> jumpEffect_transform;
};
REGISTER_COMPONENT(TweenNekoNinjaController);

// Runs right onto the target, and leaps back to where the clip called InitPositions.
class TweenActionVordeRukatoController : public TweenOtonaSollinaController {
 public:
  void StopAnimation() override {
    main_body_run->SetLocalPosition(Vec3(0));
    TweenOtonaSollinaController::StopAnimation();
  }

  void Bind(Binder& bind) override {
    TweenOtonaSollinaController::Bind(bind);
    BIND_FIELD(main_body_run);
    BIND_METHOD(InitPositions);
  }

 private:
  void InitPositions() { home_ = MovingPosition(); }
  Vec3 StrikingPoint() const override { return targetUnit->GetPosition(); }
  Vec3 LandingPoint() const override { return home_; }

  Ref<SceneObject> main_body_run;
  Vec3 home_{0};
};
REGISTER_COMPONENT(TweenActionVordeRukatoController);

// Dives at the target's feet, and swoops back to the height at which it hovered.
class TweenYaseiDabutoController : public TweenOtonaSollinaController {
 public:
  void StopAnimation() override {
    Tween::Stop(*targetMoving);
    TweenOtonaSollinaController::StopAnimation();
  }

  void Bind(Binder& bind) override {
    TweenOtonaSollinaController::Bind(bind);
    BIND_FIELD(animationBodyPosition);
    BIND_METHOD(SaveInitHeght);
    bind.Method("GroupAttackEvent", this, &TweenYaseiDabutoController::OwnGroupAttackEvent);
  }

 private:
  static constexpr Vec3 kDiveBelowTarget{0, 0.75f, 0};

  void Start() override { SaveInitHeght(); }
  void SaveInitHeght() { initHeightBeforeAttack = animationBodyPosition->Position().y; }

  void MovementGo() override {
    targetMoving->SetLocalPosition(animationBodyPosition->LocalPosition());
    TweenOtonaSollinaController::MovementGo();
  }

  void OwnGroupAttackEvent() {
    if (IsAttacking()) GroupAttackEvent();
  }

  Vec3 StrikingPoint() const override { return targetUnit->GetPosition() - kDiveBelowTarget; }
  Vec3 LandingPoint() const override {
    return {initPositionAnimation.x, initHeightBeforeAttack, initPositionAnimation.z};
  }

  Ref<SceneObject> animationBodyPosition;
  float initHeightBeforeAttack = 0;
};
REGISTER_COMPONENT(TweenYaseiDabutoController);
