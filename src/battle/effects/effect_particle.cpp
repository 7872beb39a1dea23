// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/effects/effect_particle.h"

#include "platform/engine/binder.h"
#include "platform/render/particles/particle_system.h"

namespace {

constexpr float kCheckSeconds = 0.5f;

}  // namespace

// Runs once, at creation, before any layering has changed the systems. A reused effect therefore
// still starts from its template's values.
void EffectParticle::SaveSizeParticles() {
  for (const auto& system : Owner().GetAllInChildren<ParticleSystem>(true)) {
    emitters_.push_back({system, system->startSize, system->startColor});
  }
}

void EffectParticle::SetTint(bool apply, Color color) {
  applyColorParticleSystem = apply;
  colorParticleSystem = color;
}

void EffectParticle::SetLayerRecursevely(SceneObject& objectToApply) {
  for (const auto& [system, size, color] : emitters_) {
    if (!system->Owner().IsWithin(objectToApply)) continue;
    system->Owner().SetLayer(nameLayer_);
    system->SetSortingLayer(nameLayer_);
    system->sortingOrder = orderLayer_;
    // Computed from the saved size, not the current one: a size of 2 with a sizeEffect of 1.5
    // gives 3 however often the effect is layered.
    system->startSize = size * sizeEffect;
    system->startColor = applyColorParticleSystem ? colorParticleSystem : color;
  }
}

bool EffectParticle::IsAlive() const {
  const Ref<ParticleSystem> system = Get<ParticleSystem>();
  return system && system->IsAlive();
}

Task EffectParticle::CheckIfAlive() {
  if (!Get<ParticleSystem>()) co_return;

  // Waits before the first look, so an effect lives for at least one interval, and a finished one
  // may linger for up to another.
  do {
    co_await WaitSeconds(kCheckSeconds);
  } while (IsAlive());
  // Stopped before the object goes back to the pool, where the next OnEnable starts a new check.
  Get<ParticleSystem>()->Stop();
  DestroyEffect();
}

REGISTER_COMPONENT(EffectParticle);
