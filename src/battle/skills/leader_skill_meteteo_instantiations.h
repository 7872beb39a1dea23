// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class UnitManager;

// One cast of the lightning skill: a storm from a team's front unit to its tower. Each cast has an
// object of its own, which it destroys, so that both sides' storms can rage at once.
class LeaderSkillMeteteoInstantiations : public Component {
 public:
  // Gives the strip of cloud.
  Ref<SceneObject> ActivateLightningSkill(Ref<UnitManager> targets, int damage);

 private:
  Task DelayLightning(int position);
  void DealDamageAllEnemies(int damage);
  void InvokeDestroy();

  Ref<UnitManager> targets_;
  Ref<SceneObject> effectLightningSkill;
  float startX_ = 0;
  float direction_ = 1;
  int numLightnings = 0;
  int totalDamage = 0;
};
