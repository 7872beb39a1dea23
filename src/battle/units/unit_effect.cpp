// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/units/unit_effect.h"

#include "platform/engine/binder.h"

// Ties the effect settings to the binder under their member names, so a renamed member changes the
// name that is bound; unbound values keep their defaults.
void UnitEffect::Bind(Binder& bind) {
  BIND_FIELD(criticalEffectId_);
  BIND_FIELD(stunEffectId_);
  BIND_FIELD(meleeHitEffectId_);
  BIND_FIELD(runEffectId_);
  BIND_FIELD(runEffectSize);
  BIND_FIELD(hasMelleHitInsideAnimation_);
  BIND_FIELD(hit_position_);
  BIND_FIELD(off_hit_position);
  BIND_FIELD(size);
  BIND_FIELD(applyColorParticleSystem);
  BIND_FIELD(colorParticleSystem);
}
