#pragma once

#include "framework/core/singleton.h"
#include "network/shared/define_enums.h"

class Unit;

// Puts the leader skills' stat icons over the units.
class LeaderSkillController : public Singleton<LeaderSkillController> {
 public:
  // None for a unit without a sprite.
  Ref<SceneObject> CreateIconSKill(Unit& unit, Define::LeaderSkillType leaderSkillReceived);
  static void DespawnSkillIcon(SceneObject& unit);

 private:
  Vec3 sizeIconEffect{0.5f};
};
