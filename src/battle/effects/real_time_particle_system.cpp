// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/render/particles/particle_system.h"

// Keeps its object's particles moving while the game's time stands still.
class RealTimeParticleSystem : public Component {
 private:
  void OnCreate() override { ps = Get<ParticleSystem>(); }
  void Update() override { ps->Simulate(Time::RealDelta()); }

  Ref<ParticleSystem> ps;
};

REGISTER_COMPONENT(RealTimeParticleSystem);
