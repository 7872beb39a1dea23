// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>

#include "platform/engine/math.h"

class Binder;

// Where the effects of a hit appear.
enum class HitPosition { ATTACK_POSITION, BODY_CENTER, BODY_DOWN, INSIDE_ANIMATION };
BOOST_DESCRIBE_ENUM(HitPosition, ATTACK_POSITION, BODY_CENTER, BODY_DOWN, INSIDE_ANIMATION)

// The effects that a unit's template asks for. A shooter passes them on to its missiles.
struct UnitEffect {
  void Bind(Binder& bind);

  int criticalEffectId_ = 1;
  int stunEffectId_ = 9;
  int meleeHitEffectId_ = 0;  // none unless above 0
  int runEffectId_ = 0;       // 0 is the common dust; none below 0
  float runEffectSize = 1;
  bool hasMelleHitInsideAnimation_ = false;  // the figure has its own sprite "hit_effect"
  HitPosition hit_position_ = HitPosition::ATTACK_POSITION;
  Vec2 off_hit_position{0};
  float size = 1;
  bool applyColorParticleSystem = false;
  Color colorParticleSystem;
};
