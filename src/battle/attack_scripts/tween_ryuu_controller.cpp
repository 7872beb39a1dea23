// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/attack_scripts/tween_animation_controller.h"
#include "battle/units/moveable_unit.h"
#include "platform/engine/binder.h"

// Calls a cloud that hangs over the target and strikes once for each StartAttack.
class TweenRyuuController : public TweenAnimationController {
 public:
  // Clearing the flag here means that a GroupAttackEvent arriving after the stop lands no hit.
  void StopAnimation() override {
    TweenAnimationController::StopAnimation();
    attackStarting = false;
    cloudEffect->SetActive(false);
  }

  void Bind(Binder& bind) override {
    TweenAnimationController::Bind(bind);
    BIND_FIELD(attackPoint);
    BIND_FIELD(cloudEffect);
    BIND_METHOD(StartAttack);
  }

 private:
  // Calls AfterStep directly, so the attack point stands over the target at once and not only
  // after the next step.
  void StartAttack() {
    attackStarting = IsAttacking();
    cloudEffect->SetActive(attackStarting);
    AfterStep();
  }

  // Follows the target along x only. The attack point keeps its own height.
  void AfterStep() override {
    if (!attackStarting) return;
    attackPoint->SetPosition(Vec2(targetUnit->GetPosition().x, attackPoint->Position().y));
  }

  void GroupAttackEvent() override {
    // The exchange reads and clears the flag in one go, so a second event before the next
    // StartAttack does not hit again.
    if (std::exchange(attackStarting, false)) Hit();
  }

  Ref<SceneObject> attackPoint;
  Ref<SceneObject> cloudEffect;
  bool attackStarting = false;
};

REGISTER_COMPONENT(TweenRyuuController);
