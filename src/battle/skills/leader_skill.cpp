// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/skills/leader_skill.h"

#include "battle/hud/icon_animation_controller.h"
#include "battle/prefabs/prefab_manager.h"
#include "battle/skills/action_vorde_controller.h"
#include "battle/skills/leader_skill_controller.h"
#include "battle/skills/leader_skill_meteteo_instantiations.h"
#include "battle/units/unit_manager.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "framework/core/zeto_util.h"
#include "framework/services/sound_manager.h"
#include "platform/engine/clog.h"
#include "platform/engine/template.h"

namespace {

using SkillType = Define::LeaderSkillType;

// Carries out the leader skills: stat changes for one side or the other, a lightning strike, and
// the hero's call. Setting must come first, since each skill reads its value and its team from
// there. The stat skills write a rate into all stats of the affected team, and DeActiveSkill
// writes 0 over it. The strike and the hero's call only start another object, which carries on by
// itself.
constexpr float kPercent = 0.01f;
constexpr int kMarksmanType = 4;
constexpr int kMageType = 5;

// The stats of the team's living units, and those from which its later ones are copied.
std::vector<UnitStatsPtr> AllStats(const UnitManager& team) {
  std::vector<UnitStatsPtr> all;
  for (const Ref<Unit>& unit : team.GetUnitList()) {
    if (unit->GetUnitInfo()) {
      // A unit may share its stats with the lists added below. They are then visited twice, which
      // only sets the same rate again.
      all.push_back(unit->GetUnitInfo());
    } else if (!ZetoUtil::IsTowerUnit(unit->unitId)) {
      CLog::Error("unit info is null! unitId : " + std::to_string(unit->unitId));
    }
  }
  for (const auto& [unitId, stats] : team.GetUnitInfoList()) all.push_back(stats);
  for (const auto& [unitId, stats] : team.GetFriendUnitInfoList()) all.push_back(stats);
  return all;
}

void ShowIcons(const UnitManager& team, SkillType type) {
  for (const Ref<Unit>& unit : team.GetUnitList()) {
    // Units without stats receive no buff, so they get no icon either.
    if (unit->GetUnitInfo()) LeaderSkillController::Instance().CreateIconSKill(*unit, type);
  }
}

void RemoveIcons(const UnitManager& team) {
  for (const Ref<Unit>& unit : team.GetUnitList()) {
    LeaderSkillController::DespawnSkillIcon(unit->Owner());
  }
}

}  // namespace

void LeaderSkill::Setting(LeaderSkillInfo info, Ref<UnitManager> myteam) {
  leaderSkillInfo_ = std::move(info);
  myTeam_ = myteam;
}

float LeaderSkill::Rate() const {
  // A value of 25 becomes 0.25.
  return static_cast<float>(leaderSkillInfo_.GetCurrentValue()) * kPercent;
}

void LeaderSkillStatusUP::ActiveSkill() {
  // Every stat is written before the single ApplyBuffSetting call below, so the team is updated
  // with the complete set.
  for (const UnitStatsPtr& stats : AllStats(*myTeam_)) SetBuff(*stats, Rate());
  ShowIcons(*myTeam_, leaderSkillInfo_.type_);
  myTeam_->ApplyBuffSetting();
  // The spawn buttons belong to the player, so an opponent's cast leaves them alone.
  if (myTeam_->IsPlayerSide()) {
    if (statusType == STATUS_TYPE::COOLTIME) IconAnimationController::CreateCoolTimeIcon();
    if (statusType == STATUS_TYPE::SIGEN) LeaderSkillController::CreateSigenUIEffect();
  }
  SoundManager::Instance().PlayEffectLoop(SoundManager::BUFF_LOOP);
}

void LeaderSkillStatusUP::DeActiveSkill() {
  // The two skills that show on the spawn buttons leave their icons on the units.
  if (statusType == STATUS_TYPE::SIGEN) {
    LeaderSkillController::DeleteSigenUIEffect();
  } else if (statusType == STATUS_TYPE::COOLTIME) {
    IconAnimationController::DeleteCoolTimeIcon();
  } else {
    RemoveIcons(*myTeam_);
  }
  // The stats are gathered afresh, so units that joined during the skill lose the buff too.
  for (const UnitStatsPtr& stats : AllStats(*myTeam_)) SetBuff(*stats, 0);
  myTeam_->ApplyBuffSetting();
  SoundManager::Instance().StopEffectLoop(SoundManager::BUFF_LOOP);
}

void LeaderSkillStatusUP::SetBuff(UnitInfoForBattle& stats, float rate) const {
  // A rate of 0 means removal, and MAX_COUNT then stands for no skill received.
  stats.receiving_leader_skill_id = rate != 0 ? leaderSkillInfo_.type_ : SkillType::MAX_COUNT;
  switch (statusType) {
    case STATUS_TYPE::ATTACK_POWER:
      return stats.SetBuffAttackPower(rate);
    case STATUS_TYPE::ATTACK_RANGE:
      // Only these two unit types gain range. The others still carry the skill's id and show its
      // icon.
      if (stats.type == kMarksmanType || stats.type == kMageType) stats.SetBuffAttackRange(rate);
      return;
    case STATUS_TYPE::MOVESPEED:
      return stats.SetBuffMoveSpeed(rate);
    case STATUS_TYPE::COOLTIME:
      // For cooldown, cost and stun time less is better, so a value of 20 is passed as -0.2 to
      // strengthen the team.
      return stats.SetBuffCoolTime(-rate);
    case STATUS_TYPE::SIGEN:
      return stats.SetBuffSigen(-rate);
    case STATUS_TYPE::STUN_TIME:
      return stats.SetBuffStunTime(-rate);
    case STATUS_TYPE::SPLASH_RANGE:
      return stats.SetBuffSplashRange(rate);
    case STATUS_TYPE::CRITICAL_HIT:
      return stats.SetBuffCriticalHit(rate);
    // No stat changes here, though the id, icons and sound still apply. The resource drop is
    // raised by LeaderSkillDropSigenIncrease.
    case STATUS_TYPE::FALLDOWN_DISTANCE:
    case STATUS_TYPE::DROP_SIGEN:
      return;
  }
}

void LeaderSkillStatusDown::ActiveSkill() {
  UnitManager& opponents = myTeam_->Opponents();
  for (const UnitStatsPtr& stats : AllStats(opponents)) SetDeBuff(*stats, Rate());
  ShowIcons(opponents, leaderSkillInfo_.type_);
  opponents.ApplyBuffSetting();
  SoundManager::Instance().PlayEffectLoop(SoundManager::BUFF_LOOP);
}

void LeaderSkillStatusDown::DeActiveSkill() {
  UnitManager& opponents = myTeam_->Opponents();
  // Clears the opponents' stats, not those of the caster's team, just as ActiveSkill changed them.
  for (const UnitStatsPtr& stats : AllStats(opponents)) SetDeBuff(*stats, 0);
  RemoveIcons(opponents);
  opponents.ApplyBuffSetting();
  SoundManager::Instance().StopEffectLoop(SoundManager::BUFF_LOOP);
}

// The signs mirror SetBuff: a value of 20 lowers attack power by passing -0.2, but stun time gets
// +0.2, since a longer stun is the weakness. Range is cut for every unit type here.
void LeaderSkillStatusDown::SetDeBuff(UnitInfoForBattle& stats, float rate) const {
  stats.receiving_leader_skill_id = rate != 0 ? leaderSkillInfo_.type_ : SkillType::MAX_COUNT;
  switch (statusType) {
    case STATUS_TYPE::ATTACK_POWER:
      return stats.SetBuffAttackPower(-rate);
    case STATUS_TYPE::ATTACK_RANGE:
      return stats.SetBuffAttackRange(-rate);
    case STATUS_TYPE::MOVESPEED:
      return stats.SetBuffMoveSpeed(-rate);
    case STATUS_TYPE::STUN_TIME:
      return stats.SetBuffStunTime(rate);
    case STATUS_TYPE::FALLDOWN_DISTANCE:
      return stats.SetBuffFalldownDistance(-rate);
    case STATUS_TYPE::SPLASH_RANGE:
      return stats.SetBuffSplashRange(-rate);
    case STATUS_TYPE::CRITICAL_HIT:
      return stats.SetBuffCriticalHit(-rate);
  }
}

void LeaderSkillDropSigenIncrease::ActiveSkill() {
  // The drop is a stat of the unit that leaves it, so the opponents' stats are changed for the
  // caster's gain.
  for (const UnitStatsPtr& stats : AllStats(myTeam_->Opponents())) stats->SetBuffDropSigen(Rate());
}

void LeaderSkillDropSigenIncrease::DeActiveSkill() {
  for (const UnitStatsPtr& stats : AllStats(myTeam_->Opponents())) stats->SetBuffDropSigen(0);
}

void LeaderSkillMeteo::ActiveSkill() {
  // The value is taken as plain damage, not as a percentage, and any fraction is cut off.
  const int damage = static_cast<int>(leaderSkillInfo_.GetCurrentValue());
  SceneObject::Create("LeaderSkillMeteteoInstantiations")
      ->Add<LeaderSkillMeteteoInstantiations>()
      ->ActivateLightningSkill(myTeam_->Opponents(), damage);
}

void LeaderSkillActionVorde::ActiveSkill() {
  const TemplatePtr cutIn =
      PrefabManager::Instance().GetGeneralPrefab("Cinematic_dialog_action_vorde");
  const auto dialog = Instantiate(cutIn, Scene::FindByTag("uiRoot"))->Get<ActionVordeController>();
  // Both fields are filled in after Instantiate returns, so nothing that runs during creation can
  // rely on them. A value of 30 arrives as a rate of 0.3.
  dialog->caster = myTeam_;
  dialog->damageActionVordeDamageRate = Rate();
}
