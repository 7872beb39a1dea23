// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class ParticleSystem;
class SpriteRenderer;

// The bubble around an invincible unit, sized and sorted by the unit's main sprite.
class InvencibleShieldController : public Component {
 public:
  void DeleteSystem();

  void Bind(Binder& bind) override;

  Ref<SpriteRenderer> unitSpriteRender;
  float upScale = 1;

 private:
  void Start() override;
  void Update() override;

  void FitSprite();

  Ref<ParticleSystem> particleSystem;
  Ref<SpriteRenderer> shieldSpriteRender;
  Vec3 shieldScale{1};
};
