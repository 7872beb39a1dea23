#pragma once

#include "framework/core/singleton.h"
#include "network/shared/define_enums.h"

class Unit;
class UnitInfoForBattle;
class UnitManager;

// Puts the leader skills' stat icons over the units.
class LeaderSkillController : public Singleton<LeaderSkillController> {
 public:
  enum class AnimationType { ATTACK, DEFENSE, ENEMY_WEAKER, ACTIVE_ONLY, NONE };

  // The cut-in that a kind of skill gets.
  static AnimationType SelectAnimationSkill(Define::LeaderSkillType type);
  void ActiveSkill(Ref<UnitManager> team, const UnitInfoForBattle& unitinfo);

  // None for a unit without a sprite.
  Ref<SceneObject> CreateIconSKill(Unit& unit, Define::LeaderSkillType leaderSkillReceived);
  static void DespawnSkillIcon(SceneObject& unit);

 private:
  Vec3 sizeIconEffect{0.5f};
};
