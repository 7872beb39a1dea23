#include "battle/skills/leader_skill_controller.h"

#include "framework/catalogue/unit_info_for_battle.h"
#include "framework/core/clog.h"

LeaderSkillController::AnimationType LeaderSkillController::SelectAnimationSkill(
    Define::LeaderSkillType type) {
  using enum Define::LeaderSkillType;
  switch (type) {
    case MYTEAM_BUFF_ATTACK_POWER:
    case MYTEAM_BUFF_ATTACK_RANGE:
    case ENEMY_WEAKEN_FALLDOWN_DISTANCE:
    case MYTEAM_BUFF_SPLASH_RANGE:
    case MYTEAM_BUFF_CRITICAL_HIT:
      return AnimationType::ATTACK;
    case MYTEAM_BUFF_MOVESPEED:
    case MYTEAM_BUFF_COOLTIME:
    case MYTEAM_BUFF_STUN_TIME:
      return AnimationType::DEFENSE;
    case ACTIVE_ACTION_METEO:
      return AnimationType::ACTIVE_ONLY;
    default:
      return type < ACTIVE_ACTION_VORDE ? AnimationType::ENEMY_WEAKER : AnimationType::NONE;
  }
}

void LeaderSkillController::ActiveSkill(Ref<UnitManager> team, const UnitInfoForBattle& unitinfo) {
  CLog::Error("No effect for leader skill " + std::to_string(unitinfo.leader_skill_id));
}
