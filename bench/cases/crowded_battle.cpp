// SPDX-License-Identifier: GPL-3.0-or-later
#include "crowded_battle.h"

#include "battle/flow/game_manager.h"
#include "battle/prefabs/prefab_manager.h"
#include "battle/sides/player_controller.h"
#include "battle/units/moveable_unit.h"
#include "battle/units/unit_manager.h"
#include "platform/engine/random.h"

namespace {

constexpr char kToBattle[] = R"(include tests/journeys/steps/advanced.play
tap AreaButton
keep-tapping AreaItem1/Card until tappable stage1
keep-tapping stage1 until scene BattleLobby
keep-tapping StartButton until scene Battle
wait 1)";

constexpr int kTowerHp = 1'000'000'000;
// Where spawned units stand, as a fraction of the way from their own tower to the other.
constexpr float kNearest = 0.1f;
constexpr float kFarthest = 0.6f;

UnitManager& Side(bool player) {
  GameManager& manager = GameManager::Instance();
  return *(player ? manager.GetPlayerUnitManager() : manager.GetEnemyUnitManager());
}

// A unit for which IsDie holds does not count, even while it is still in the list, so KeepUp
// replaces it at once.
int Alive(UnitManager& side) {
  return static_cast<int>(std::ranges::count_if(
      side.GetMoveableUnitList(), [](const Ref<MoveableUnit>& unit) { return !unit->IsDie(); }));
}

// Does nothing if the side has no unit infos or the spawn gives no unit. KeepUp counts the attempt
// all the same.
void SpawnOn(UnitManager& side) {
  const auto& stats = side.GetUnitInfoList();
  if (stats.empty()) return;
  auto pick = stats.begin();
  std::advance(pick, Random::Range(0, static_cast<int>(stats.size())));
  const int unitId = pick->first;
  const Ref<Unit> unit =
      side.SpawnUnit(PrefabManager::Instance().GetUnitPrefab(unitId), unitId, false);
  if (!unit) return;
  if (!side.IsPlayerSide()) unit->unitController_->SetDirection(-1);

  const float own = side.GetTowerUnit()->GetPosition().x;
  const float other = side.Opponents().GetTowerUnit()->GetPosition().x;
  // The span is signed, so one formula serves both sides: with towers at 0 and 100, one side lands
  // between 10 and 60, the other between 90 and 40.
  const float x = own + (other - own) * Random::Range(kNearest, kFarthest);
  unit->Owner().SetPosition(Vec2(x, unit->GetPosition().y));
}

}  // namespace

CrowdedBattle::CrowdedBattle(PlayedGame& game) : game_(game) {
  game_.Play(kToBattle);
}

// Counts attempts and does not recount the field, so failed spawns leave it short until the next
// call and cannot loop forever.
void CrowdedBattle::KeepUp(int units) {
  for (int count = UnitCount(); count < units; ++count) {
    // Both sides are counted afresh for each spawn and the smaller gets the unit. A tie goes to
    // the player: from 0 and 0, first the player, then the enemy.
    SpawnOn(Side(Alive(Side(true)) <= Alive(Side(false))));
  }
}

int CrowdedBattle::UnitCount() {
  return Alive(Side(true)) + Alive(Side(false));
}

void CrowdedBattle::HoldTowers() {
  for (const bool player : {true, false}) Side(player).GetTowerUnit()->SetHp(kTowerHp, kTowerHp);
}

void CrowdedBattle::AutoPlay() {
  PlayerController::Instance().AutoControl(true);
}
