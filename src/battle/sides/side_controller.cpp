// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/sides/side_controller.h"

#include "battle/flow/battle_data_controller.h"
#include "battle/prefabs/prefab_manager.h"
#include "battle/sides/ai_controller.h"
#include "battle/skills/cinematic_dialog_controller.h"
#include "battle/skills/leader_skill_controller.h"
#include "battle/units/unit_manager.h"
#include "framework/catalogue/skill_masters.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"
#include "platform/engine/template.h"

// Keeps one side's charges and spends them on spawns and the leader skill. SetUpSide needs the
// sigenManager_ that the derived class adds in OnAwake, and until it has run, CountCoolTimes does
// nothing. From then on CountCoolTimes fills each slot's seconds and the leader's charge,
// SpawnUnit and FireLeaderSkill set them back to 0, and the rate getters turn them into fractions.
// Stats are looked up by unit id in the team's table at each call.
void SideController::SetUpSide(Ref<UnitManager> team, const UserStatusForBattle& status,
                               const Team& units, int leaderSlot) {
  myTeamManager_ = team;
  sigenManager_->InitSigenManager(team, status.sigen_speed, status.sigen_min, status.sigen_max);
  presentTowerMissilCoolDown = towerMissilCoolDown;

  leaderSlotindex = leaderSlot;
  leaderSkillCoolTime = 0;
  leaderSkillInfo = nullptr;
  // An out-of-range or empty leader slot leaves the skill null, which keeps the charge rate at 0.
  if (leaderSlot >= 0 && leaderSlot < std::ssize(units) && units[leaderSlot]) {
    const int skillId = units[leaderSlot]->GetUnitInfo()->leader_skill_id;
    leaderSkillInfo = LeaderSkillMaster::GetLeaderSkillInfo(skillId);
  }

  FillSlots(units);
  bSettingComplete = true;
  // The AI sits on the resource's object, and a second set-up finds the same one again.
  aiController_ = sigenManager_->Owner().GetOrAdd<AIController>();
  aiController_->InitController(*this);
}

// The side's stat table is not filled yet, so the cool times come from the units themselves.
void SideController::FillSlots(const Team& units) {
  // Both lists get one entry per slot, empty ones included, so that one index fits both. A unit
  // starts with its full cool time already counted, ready to spawn.
  slotUnitIdList_.clear();
  spawnUnitCoolTimeList_.clear();
  for (const UnitDataPtr& unit : units) {
    slotUnitIdList_.push_back(unit ? unit->UnitId : 0);
    spawnUnitCoolTimeList_.push_back(unit ? unit->GetUnitInfo()->GetCoolTime() : 0);
  }
}

void SideController::CountCoolTimes() {
  if (!bSettingComplete || pauseCoolTimer) return;
  presentTowerMissilCoolDown += Time::Delta();
  for (int slot = 0; slot < std::ssize(slotUnitIdList_); ++slot) {
    const UnitStatsPtr stats = GetUnitInfoBySlotIndex(slot);
    double& seconds = spawnUnitCoolTimeList_[slot];
    // The cap stops the count at the full cool time: with 4 seconds needed, 3.99 plus 0.02 becomes
    // 4. Slots without stats are left alone.
    if (stats) seconds = std::min(seconds + Time::Delta(), stats->GetCoolTime());
  }
  if (!leaderSkillInfo) return;
  leaderSkillCoolTime =
      std::min(leaderSkillCoolTime + Time::Delta(), static_cast<float>(leaderSkillInfo->coolTime_));
}

UnitStatsPtr SideController::GetUnitInfoBySlotIndex(int index) const {
  // Callers can pass an index out of range and get null. The test covers the cool time list too,
  // which has the same length.
  if (index < 0 || index >= std::ssize(slotUnitIdList_)) return nullptr;
  const UnitManager::StatsById& table = myTeamManager_->GetUnitInfoList();
  const auto stats = table.find(slotUnitIdList_[index]);
  return stats == table.end() ? nullptr : stats->second;
}

UnitStatsPtr SideController::GetLeaderUnitInfo() const {
  return GetUnitInfoBySlotIndex(leaderSlotindex);
}

float SideController::GetSlotCoolTime(int slotIndex) const {
  const UnitStatsPtr stats = GetUnitInfoBySlotIndex(slotIndex);
  if (!stats) return 0;
  // A unit without a cool time is ready at once, and this avoids dividing by zero. Otherwise 3 of
  // 4 seconds give 0.75.
  if (stats->GetCoolTime() == 0) return 1;
  return static_cast<float>(spawnUnitCoolTimeList_[slotIndex] / stats->GetCoolTime());
}

float SideController::GetLeaderSkillCoolTimeRate() const {
  return leaderSkillInfo ? leaderSkillCoolTime / static_cast<float>(leaderSkillInfo->coolTime_) : 0;
}

bool SideController::SpawnUnit(int slotIndex) {
  const UnitStatsPtr stats = GetUnitInfoBySlotIndex(slotIndex);
  if (!stats || spawnUnitCoolTimeList_[slotIndex] < stats->GetCoolTime()) return false;
  // DecreaseSigen does not refuse a cost that is too high, so this test has to come first: 49 in
  // store cannot buy a unit of 50.
  if (GetCurrentSigen() < stats->GetSigen()) return false;

  const int unitId = slotUnitIdList_[slotIndex];
  sigenManager_->DecreaseSigen(stats->GetSigen());
  const TemplatePtr original = PrefabManager::Instance().GetUnitPrefab(unitId);
  if (const Ref<Unit> unit = myTeamManager_->SpawnUnit(original, unitId, false)) OnSpawned(*unit);
  BattleDataController::Instance().GetCurrentBattleLog()->AddSpawnCount(unitId);
  spawnUnitCoolTimeList_[slotIndex] = 0;
  return true;
}

void SideController::AutoControl(bool bSet) {
  if (bSet) {
    // SetUpSide creates aiController_, so it has to run before this.
    aiController_->StartAI();
  } else {
    aiController_->StopAI();
  }
}

const LeaderSkillInfo* SideController::FireLeaderSkill(CinematicController::Side side) {
  leaderSkillCoolTime = 0;
  const UnitStatsPtr leader = GetLeaderUnitInfo();
  const int skillId = leader ? leader->leader_skill_id : 0;
  const LeaderSkillInfo* skill = LeaderSkillMaster::GetLeaderSkillInfo(skillId);
  if (!skill) {
    CLog::Error("leader skill is null " + std::to_string(skillId));
    return nullptr;
  }
  // A skill without an animation fires now. Otherwise the cut-in gets a callback that fires it, so
  // the returned skill may not have taken effect yet.
  if (LeaderSkillController::SelectAnimationSkill(skill->type_) ==
      LeaderSkillController::AnimationType::NONE) {
    CallActiveSkill();
  } else {
    InstantiateDialogCinematic(*skill, side);
  }
  return skill;
}

void SideController::InstantiateDialogCinematic(const LeaderSkillInfo& skill,
                                                CinematicController::Side side) {
  const TemplatePtr cutIn = PrefabManager::Instance().GetGeneralPrefab("Cinematic_dialog_common");
  if (!cutIn) return;
  // The resource shares this controller's object, so it tells whether the controller still lives.
  const auto fire = sigenManager_->WhileAlive([this] { CallActiveSkill(); });
  Instantiate(cutIn, Scene::FindByTag("uiRoot"))
      ->Get<CinematicDialogController>()
      ->InitReferences(LeaderSkillController::SelectAnimationSkill(skill.type_), fire, side, skill);
}

// The leader's stats are read when the skill fires, not when the cut-in begins.
void SideController::CallActiveSkill() const {
  LeaderSkillController::Instance().ActiveSkill(myTeamManager_, GetLeaderUnitInfo());
}
