// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/shared/define_enums.h"
#include "platform/engine/singleton.h"

class LeaderSkill;
class Unit;
class UnitInfoForBattle;
class UnitManager;

// Runs the leader skills of both sides for their active time, and shows their icons and prices.
class LeaderSkillController : public Singleton<LeaderSkillController> {
 public:
  // The kinds of cut-in. The first three leave a background while the skill lasts.
  enum class AnimationType { ATTACK, DEFENSE, ENEMY_WEAKER, ACTIVE_ONLY, NONE };

  static AnimationType SelectAnimationSkill(Define::LeaderSkillType type);

  // Casts the skill of the leader who has these stats.
  void ActiveSkill(Ref<UnitManager> team, const std::shared_ptr<UnitInfoForBattle>& unitinfo);

  // None for a unit without a sprite.
  Ref<SceneObject> CreateIconSKill(Unit& unit, Define::LeaderSkillType leaderSkillReceived);
  static void DespawnSkillIcon(SceneObject& unit);

  // The lowered costs on the spawn buttons.
  static void CreateSigenUIEffect();
  static void DeleteSigenUIEffect();

 private:
  Task SkillExcute(std::unique_ptr<LeaderSkill> skill);

  Vec3 sizeIconEffect{0.5f};
};
