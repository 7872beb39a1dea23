// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/units/unit_manager.h"

#include <glm/geometric.hpp>

#include "battle/flow/battle_data_controller.h"
#include "battle/flow/game_manager.h"
#include "battle/prefabs/pools.h"
#include "battle/skills/leader_skill_controller.h"
#include "battle/units/moveable_unit.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"
#include "platform/engine/random.h"
#include "platform/render/sprite_renderer.h"

namespace {

// Runs one side's units: it takes them from the pool, sorts them onto lanes, keeps them ordered by
// distance to the other tower and returns them after death. SpawnUnit needs the side's tower and a
// stats entry, and adds each unit to both unitList_ and moveableUnitList_, while the tower is only
// in the first. Timed states and penalties go to the units present and are also stored, so that
// later spawns receive them. ReleaseUnit and Reset are the ways out, and both clear a unit before
// it is despawned.
constexpr float kSpawnGap = 0.75f;
constexpr int kFirstTintedTowerId = 100001;
constexpr int kLastTintedTowerId = 109999;

// One of the three tracks that units walk on.
struct Lane {
  const char* sortingLayer;
  float drop;
  int RangerLayersOrder::* depth;
};

constexpr std::array<Lane, 3> kLanes{{{"Units0", 0, &RangerLayersOrder::layerRangers_0},
                                      {"Units1", 0.15f, &RangerLayersOrder::layerRangers_1},
                                      {"Units2", 0.3f, &RangerLayersOrder::layerRangers_2}}};

int NextDepth(const Lane& lane) {
  int& depth = UnitManager::rangersLayerOrder().*lane.depth;
  depth += UnitManager::SORTING_ORDER_RESERVE;
  // Depths go up in steps of 10, leaving room for a unit's own parts, and start over past the
  // limit: 32760 is followed by 0, not 32770.
  if (depth > UnitManager::LIMIT_SORTING_ORDER) depth = 0;
  return depth;
}

template <class Kind>
Ref<Kind> TakeFromPool(const TemplatePtr& original, Vec3 position) {
  const Ref<SceneObject> object = UnitPool().Spawn(original, position, 0);
  if (!object) {
    CLog::Error("spawn unit is null");
    return nullptr;
  }
  const Ref<Kind> unit = object->Get<Kind>();
  if (!unit) {
    CLog::Error("spawn unit is null 2");
    // An object without the wanted component goes straight back, or it would stay out of the pool
    // with no list holding it.
    UnitPool().Despawn(object);
  }
  return unit;
}

void ReturnToPool(Unit& unit) {
  unit.ClearValues();
  UnitPool().Despawn(unit.Owner());
}

void ReduceHp(Unit& unit, float rate) {
  // The loss is taken from the current hit points and rounded down: 95 at a rate of 0.1 loses 9
  // and keeps 86. The rate has to stay below 1, because SetHp reads a current value of 0 as full.
  const int loss = static_cast<int>(rate * static_cast<float>(unit.GetHp()));
  unit.SetHp(unit.GetMaxHp(), unit.GetHp() - loss);
}

void RaiseAttack(Unit& unit, float rate) {
  UnitInfoForBattle& stats = *unit.GetUnitInfo();
  const auto power = static_cast<float>(stats.GetAttackPower());
  // The rounding takes halves to the even number by default, so 10 at a rate of 0.25 becomes 12.5
  // and then 12. The new value is stored in the unit's stats, so repeated raises compound.
  stats.SetAttackPower(static_cast<int>(std::nearbyint(power + rate * power)));
}

}  // namespace

RangerLayersOrder& UnitManager::rangersLayerOrder() {
  return PerRun<RangerLayersOrder>();
}

bool UnitManager::IsPlayerSide() const {
  return GameManager::Instance().GetPlayerUnitManager() == this;
}

UnitManager& UnitManager::Opponents() {
  return *GameManager::Instance().GetAnotherUnitManager(this);
}

void UnitManager::Reset() {
  // The list is emptied before the loop, so nothing called from it finds units that are on their
  // way to the pool.
  for (const Ref<Unit>& unit : std::exchange(unitList_, {})) {
    unit->ClearMagicStates();
    unit->HideHPBar();
    ReturnToPool(*unit);
  }
  moveableUnitList_.clear();
  unitDeathLogCountDic.clear();
  // The timed check for the front unit has to end here, since it dereferences the tower that is
  // cleared next.
  CancelTimedCalls();
  towerUnit_ = nullptr;
  currentClosestUnit_ = nullptr;
}

Ref<Unit> UnitManager::SpawnTowerUnit(const TemplatePtr& tower, float x, float y, float z,
                                      float modifyColor) {
  const Ref<Unit> unit = TakeFromPool<Unit>(tower, {x, y, z});
  if (!unit) return nullptr;

  unit->SetDepth(unit->Owner(), 0, kLanes.front().sortingLayer);
  // The tower itself lies at depth 0. The step taken here is reserved for it: from a fresh counter
  // it uses up 10, and the next unit on this lane gets 20.
  NextDepth(kLanes.front());
  const bool tinted = unit->unitId >= kFirstTintedTowerId && unit->unitId <= kLastTintedTowerId;
  // SetDepth must have run, as it fills the list of sprites that this colours. Ids outside the
  // range stay white, and the alpha is put back to 1 after the multiplication.
  unit->SetSpriteColor((Color::White() * (tinted ? modifyColor : 1)).WithAlpha(1));

  unit->InitUnit(this, nullptr);
  unitList_.push_back(unit);
  PutRunningStatesOn(*unit);
  return unit;
}

Ref<Unit> UnitManager::SpawnUnit(const TemplatePtr& original, int unitId, bool bFriendUnitSpawn) {
  if (!towerUnit_) return nullptr;
  const StatsById& table = bFriendUnitSpawn ? friendUnitInfoList : unitInfoList;
  if (!table.contains(unitId)) {
    CLog::Error(std::to_string(unitId) + " unit info is null!");
    return nullptr;
  }

  const Lane& lane = kLanes.at(Random::Range(0, static_cast<int>(kLanes.size())));
  const int depth = NextDepth(lane);
  // The unit appears 0.75 ahead of the tower on the side it faces, and lower by the lane's drop.
  const Vec3 offset(kSpawnGap * static_cast<float>(towerUnit_->direction), -lane.drop, 0);
  const auto unit = TakeFromPool<MoveableUnit>(original, towerUnit_->GetPosition() + offset);
  if (!unit) return nullptr;

  // Each unit gets its own copy of the stats, so raising one unit's attack leaves the table and
  // the other units alone.
  unit->InitUnit(this, std::make_shared<UnitInfoForBattle>(*table.at(unitId)));
  unit->SetDepth(unit->Owner(), depth, lane.sortingLayer);
  unitList_.push_back(unit);
  moveableUnitList_.push_back(unit);

  PutRunningStatesOn(*unit);
  PutPenaltiesOn(*unit);
  const Define::LeaderSkillType skill = unit->GetUnitInfo()->receiving_leader_skill_id;
  if (skill != Define::LeaderSkillType::MAX_COUNT) {
    LeaderSkillController::Instance().CreateIconSKill(*unit, skill);
  }
  // A tornado of the other side that is already running also holds units that arrive during it.
  unit->tempPause = Opponents().isTornadoActive;
  return unit;
}

void UnitManager::ReleaseUnit(Ref<Unit> dieUnit) {
  ++unitDeathLogCountDic[dieUnit->unitId];
  LeaderSkillController::DespawnSkillIcon(dieUnit->Owner());
  ReturnToPool(*dieUnit);

  BattleDataController& battle = BattleDataController::Instance();
  const bool isRaid = battle.GetBattleType() == Define::BattleType::RAID;
  // The boss of a raid has the role of a tower, so its death is reported as the tower's fall.
  if (isRaid && dieUnit->unitId == battle.GetRaidBossUnitId()) OnTowerDestroy();

  // The despawned object can still be compared here. GetUnitList hands out this very vector, so a
  // loop over it must not cause a death.
  std::erase(unitList_, dieUnit);
  std::erase(moveableUnitList_, dieUnit.As<MoveableUnit>());
}

void UnitManager::OnTowerDestroy() {
  GameManager::Instance().NotifyTowerDestroy(this);
}

void UnitManager::InvokeCheckClosestUnit() {
  const Ref<Unit> otherTower = Opponents().GetTowerUnit();
  if (!otherTower) return CLog::Error("Tower Unit is null");

  const Vec3 goal = otherTower->GetPosition();
  // The own tower is the starting candidate and must exist. Only a live unit strictly nearer to
  // the goal replaces it: with the goal at 10, the tower at 0 and units at 3 and 7, the one at 7
  // is chosen.
  currentClosestUnit_ = towerUnit_;
  for (const Ref<Unit>& unit : unitList_) {
    if (unit->IsDie()) continue;
    if (unit->DistanceTo(goal) < currentClosestUnit_->DistanceTo(goal)) currentClosestUnit_ = unit;
  }
  // Dying units are sorted too, until they are released. The stable sort keeps units at equal
  // distances in their earlier order.
  std::ranges::stable_sort(unitList_, {}, [goal](const Ref<Unit>& unit) {
    return glm::distance(unit->GetPosition(), goal);
  });
}

Ref<Unit> UnitManager::GetClosestUnit() const {
  return currentClosestUnit_ ? currentClosestUnit_ : towerUnit_;
}

std::vector<Ref<Unit>> UnitManager::UnitsInSplash(Vec3 center, float range) const {
  // The search stops at the first unit at or beyond the range. With units at 7, 6.5 and 3 in list
  // order, a centre of 7 and a range of 1 yield the first two.
  const auto firstOutside = std::ranges::find_if(
      unitList_, [&](const Ref<Unit>& unit) { return unit->DistanceTo(center) >= range; });
  return {unitList_.begin(), firstOutside};
}

int UnitManager::GetDeathUnitCount(int unitId) const {
  const auto count = unitDeathLogCountDic.find(unitId);
  return count == unitDeathLogCountDic.end() ? 0 : count->second;
}

int UnitManager::GetTotalDeathUnitCount() const {
  int total = 0;
  for (const auto& [unitId, count] : unitDeathLogCountDic) total += count;
  return total;
}

void UnitManager::Update() {
  for (SideState& side : sideStates_) {
    if (!side.active) continue;
    side.elapsed += Time::Delta();
    // Rebuilding the entry from its state alone resets the other fields. This only ends the
    // handing out to new spawns; units already affected got their own time.
    if (side.elapsed > side.duration) side = {side.state};
  }
}

void UnitManager::PutOnAllUnits(Unit::UNIT_MAGIC_STATE state, float time) {
  *std::ranges::find(sideStates_, state, &SideState::state) = {state, true, time};
  for (const Ref<Unit>& unit : unitList_) unit->SetMagicState(state, time);
}

void UnitManager::PutRunningStatesOn(Unit& unit) const {
  for (const SideState& side : sideStates_) {
    // A spawn 2 seconds into a 5 second freeze is frozen for the remaining 3.
    if (side.active) unit.SetMagicState(side.state, side.duration - side.elapsed);
  }
}

void UnitManager::BlinkAllUnits(float time, float blinkGapTime) {
  for (const Ref<Unit>& unit : unitList_) {
    const bool walking = !unit->IsDie() && !unit->isTower();
    // A tower blinks only while it is marked invincible.
    if (walking || unit->HasMagicState(Unit::UNIT_MAGIC_STATE::INVINCIBLE)) {
      unit->BlinkEffect(time, blinkGapTime);
    }
  }
}

void UnitManager::StopBlinkAllunits() {
  for (const Ref<Unit>& unit : unitList_) {
    // Dying units are passed over; OnDeathEvent restores their colour.
    if (!unit->IsDie()) unit->StopBlinkEffect();
  }
}

void UnitManager::ApplyBuffSetting() {
  for (const Ref<Unit>& unit : unitList_) unit->UnitStatusApply();
}

void UnitManager::SetPenaltyHpReduce(float reduceRate) {
  penaltyHpReduceRate = reduceRate;
  for (const Ref<MoveableUnit>& unit : moveableUnitList_) {
    // SetHp would take a dying unit's 0 for full.
    if (!unit->IsDie()) ReduceHp(*unit, reduceRate);
  }
}

void UnitManager::IncreaseAttackPower(float increaseRate) {
  increaseAttackPowerRate = increaseRate;
  for (const Ref<MoveableUnit>& unit : moveableUnitList_) RaiseAttack(*unit, increaseRate);
}

void UnitManager::PutPenaltiesOn(Unit& unit) const {
  // Penalties need the unit's hit points and stats, so this has to follow InitUnit. A rate of 0
  // means that none is set.
  if (penaltyHpReduceRate > 0) ReduceHp(unit, penaltyHpReduceRate);
  if (increaseAttackPowerRate > 0) RaiseAttack(unit, increaseAttackPowerRate);
}

void UnitManager::Bind(Binder& bind) {
  BIND_METHOD(OnTowerDestroy);
}

REGISTER_COMPONENT(UnitManager);
