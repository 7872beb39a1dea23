// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle/sides/controller.h"
#include "battle/sides/sigen_manager.h"
#include "battle/skills/cinematic_controller.h"

class AIController;
class PlayerUnitData;
class Unit;
struct LeaderSkillInfo;
struct UserStatusForBattle;

// What the player's controller and the opponent's share: slots with their cool-downs, the resource,
// the leader skill's charge and the AI.
class SideController : public IController {
 public:
  bool SpawnUnit(int slotIndex) override;
  float GetSlotCoolTime(int slotIndex) const override;
  float GetLeaderSkillCoolTimeRate() const override;
  const std::vector<int>& GetUnitSlotList() const override { return slotUnitIdList_; }
  std::shared_ptr<UnitInfoForBattle> GetLeaderUnitInfo() const override;
  int GetCurrentSigen() const override { return sigenManager_->GetCurrentSigen(); }
  int GetMaxSigen() const override { return sigenManager_->GetMaxSigen(); }
  int GetCurrentSigenLevel() const override { return sigenManager_->GetCurrentSigenLevel(); }
  bool SigenUpgrade() override { return sigenManager_->SigenUpgrade(); }
  bool IsMaxSigenLevel() const override { return sigenManager_->IsSigenMaxGrade(); }
  Ref<UnitManager> GetMyUnitManager() const override { return myTeamManager_; }
  std::shared_ptr<UnitInfoForBattle> GetUnitInfoBySlotIndex(int index) const override;

  // Lets the AI play this side, or stops it.
  void AutoControl(bool bSet);
  Ref<SigenManager> GetSigenManager() const { return sigenManager_; }
  int GetLeaderSlot() const { return leaderSlotindex; }
  bool IsSettingComplete() const { return bSettingComplete; }
  bool GetPauseCoolTimer() const { return pauseCoolTimer; }
  void SetPauseCoolTimer(bool pause) { pauseCoolTimer = pause; }

 protected:
  using Team = std::vector<std::shared_ptr<PlayerUnitData>>;

  void SetUpSide(Ref<UnitManager> team, const UserStatusForBattle& status, const Team& units,
                 int leaderSlot);
  void CountCoolTimes();
  virtual void OnSpawned(Unit& unit) {}
  // Empties the charge and fires the skill, after its cut-in if it has one. Gives the skill, or
  // none when the leader has none.
  const LeaderSkillInfo* FireLeaderSkill(CinematicController::Side side);

  Ref<UnitManager> myTeamManager_;
  Ref<SigenManager> sigenManager_;
  float towerMissilCoolDown = 0;
  float presentTowerMissilCoolDown = 0;
  const LeaderSkillInfo* leaderSkillInfo = nullptr;
  float leaderSkillCoolTime = 0;  // seconds of charge

 private:
  void FillSlots(const Team& units);
  void InstantiateDialogCinematic(const LeaderSkillInfo& skill, CinematicController::Side side);
  void CallActiveSkill() const;

  std::vector<double> spawnUnitCoolTimeList_;  // seconds since each slot's last spawn
  std::vector<int> slotUnitIdList_;
  bool bSettingComplete = false;
  int leaderSlotindex = 0;
  bool pauseCoolTimer = false;
  Ref<AIController> aiController_;
};
