// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <map>

#include "battle/units/unit.h"
#include "platform/engine/asset.h"

class MoveableUnit;

// The last sorting depth given on each lane.
struct RangerLayersOrder {
  int layerRangers_0 = 0;
  int layerRangers_1 = 0;
  int layerRangers_2 = 0;
};

// One side of a battle: its tower, its units, the stats of those it may spawn, and what acts on all
// of them. Every spawn goes through it.
class UnitManager : public Component {
 public:
  using StatsById = std::map<int, std::shared_ptr<UnitInfoForBattle>>;

  static constexpr int SORTING_ORDER_RESERVE = 10;
  static constexpr int LIMIT_SORTING_ORDER = 32766;

  // Both sides share it.
  static RangerLayersOrder& rangersLayerOrder();
  static void ResetOrderLayers() { rangersLayerOrder() = {}; }

  // Once both towers stand: reads the side's stats and starts watching for its front unit.
  void StartManager();
  void StopManager() { CancelTimedCalls(); }
  void Reset();

  Ref<Unit> SpawnTowerUnit(const TemplatePtr& tower, float x, float y, float z, float modifyColor);
  void SetTowerUnit(Ref<Unit> towerunit) { towerUnit_ = towerunit; }
  Ref<Unit> GetTowerUnit() const { return towerUnit_; }
  // None without a tower, a template or stats. It faces right; the enemy side's caller turns it
  // with unitController_->SetDirection(-1).
  Ref<Unit> SpawnUnit(const TemplatePtr& original, int unitId, bool bFriendUnitSpawn);
  void ReleaseUnit(Ref<Unit> dieUnit);
  void OnTowerDestroy();

  bool IsPlayerSide() const;
  UnitManager& Opponents();
  // The live unit that was nearest to the other tower at the last check, else the tower.
  Ref<Unit> GetClosestUnit() const;
  // With the tower; nearest to the other tower first, as of the last check.
  const std::vector<Ref<Unit>>& GetUnitList() const { return unitList_; }
  const std::vector<Ref<MoveableUnit>>& GetMoveableUnitList() const { return moveableUnitList_; }
  // The head of the list, up to the first unit that is out of range.
  std::vector<Ref<Unit>> UnitsInSplash(Vec3 center, float range) const;
  int GetCurrentUnitCount() const { return static_cast<int>(unitList_.size()); }
  int GetDeathUnitCount(int unitId) const;
  int GetTotalDeathUnitCount() const;
  // The player's entries are the very objects of the set-up's units. Spawned units get copies.
  const StatsById& GetUnitInfoList() const { return unitInfoList; }
  const StatsById& GetFriendUnitInfoList() const { return friendUnitInfoList; }

  // Units spawned meanwhile get what remains of these three.
  void FreezeAllUnit(float time) { PutOnAllUnits(Unit::UNIT_MAGIC_STATE::FREEZE, time); }
  void SlowAllUnit(float time) { PutOnAllUnits(Unit::UNIT_MAGIC_STATE::SLOW, time); }
  void InvincibleAllUnit(float time) { PutOnAllUnits(Unit::UNIT_MAGIC_STATE::INVINCIBLE, time); }
  void BlinkAllUnits(float time, float blinkGapTime);
  void StopBlinkAllunits();
  void ApplyBuffSetting();

  // The hurry-up's two penalties, which later spawns get too.
  void SetPenaltyHpReduce(float reduceRate);
  void IncreaseAttackPower(float increaseRate);

  void Bind(Binder& bind) override;

  bool isTornadoActive = false;  // this side's tornado, which holds the other side's new units

 private:
  // A magic state that lies on the whole side.
  struct SideState {
    Unit::UNIT_MAGIC_STATE state;
    bool active = false;
    float duration = 0;
    float elapsed = 0;
  };

  void OnCreate() override { ResetOrderLayers(); }
  void Update() override;

  void ReadPlayerStats();
  void ReadOpponentStats();
  void ReadWaveStats();
  void InvokeCheckClosestUnit();
  void PutOnAllUnits(Unit::UNIT_MAGIC_STATE state, float time);
  void PutRunningStatesOn(Unit& unit) const;
  void PutPenaltiesOn(Unit& unit) const;

  std::vector<Ref<Unit>> unitList_;
  std::vector<Ref<MoveableUnit>> moveableUnitList_;
  Ref<Unit> currentClosestUnit_;
  Ref<Unit> towerUnit_;
  std::array<SideState, 3> sideStates_{{{Unit::UNIT_MAGIC_STATE::FREEZE},
                                        {Unit::UNIT_MAGIC_STATE::SLOW},
                                        {Unit::UNIT_MAGIC_STATE::INVINCIBLE}}};
  StatsById unitInfoList;
  StatsById friendUnitInfoList;
  std::map<int, int> unitDeathLogCountDic;
  float penaltyHpReduceRate = 0;
  float increaseAttackPowerRate = 0;
};
