// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/effects/effect_base.h"
#include "platform/engine/binder.h"
#include "platform/render/animation/animator.h"
#include "platform/render/sprite_renderer.h"

// An effect that is an animated sprite. It is over when its clip has played once.
class EffectSprite : public EffectBase {
 private:
  void OnCreate() override { animator_ = Owner().GetInChildren<Animator>(true); }
  void OnEnable() override { CheckSizeEffect(); }

  void Update() override {
    if (animator_->NormalizedTime() >= 1) DestroyEffect();
  }

  void SetLayerRecursevely(SceneObject& objectToApply) override {
    for (const auto& sprite : objectToApply.GetAllInChildren<SpriteRenderer>(true)) {
      sprite->SetSortingLayer(nameLayer_);
      sprite->sortingOrder = orderLayer_;
    }
  }

  Ref<Animator> animator_;
};

REGISTER_COMPONENT(EffectSprite);
