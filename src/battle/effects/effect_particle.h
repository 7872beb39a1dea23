// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle/effects/effect_base.h"

class ParticleSystem;

// An effect made of particle systems. It is over when the last particle has died.
class EffectParticle : public EffectBase {
 public:
  void SetTint(bool apply, Color color) override;
  bool IsAlive() const override;

 private:
  // A system with the size and the colour that its template gave it.
  struct Emitter {
    Ref<ParticleSystem> system;
    float size;
    Color color;
  };

  void OnCreate() override { SaveSizeParticles(); }
  void OnEnable() override { StartTask(CheckIfAlive()); }
  void SetLayerRecursevely(SceneObject& objectToApply) override;

  void SaveSizeParticles();
  Task CheckIfAlive();

  bool applyColorParticleSystem = false;
  Color colorParticleSystem;
  std::vector<Emitter> emitters_;
};
