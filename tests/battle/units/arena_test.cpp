// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/units/arena_test.h"

#include "battle/flow/battle_data_controller.h"
#include "battle/flow/game_manager.h"
#include "battle/prefabs/battle_asset_paths.h"
#include "battle/prefabs/battle_assets.h"
#include "battle/prefabs/pools.h"
#include "battle/prefabs/prefab_manager.h"
#include "content/baked_tables.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/models/unit_models.h"
#include "network/shared/scene_index.h"
#include "platform/engine/resources.h"
#include "platform/wire/http.h"

namespace {

// Lists baked resources with the AssetBundleManager under the names of their archives: the path
// below the root, with the archive's extension in place of the baked one, so a prefab baked as
// ".xml" is listed as ".prefab". OpenArena calls it just before LoadBattleAssets.
void ListArchives() {
  const auto list = [](const char* folder, const char* baked, const char* extension) {
    for (const std::string& path : ListResources(folder, baked)) {
      AssetBundleManager::AddBundleInfo(std::string(BattleAssetPaths::kRoot) + path + extension, 1);
    }
  };
  list("AB/Prefab", ".xml", ".prefab");
  list("AB/Sprite/Stage", ".png", ".png");
}

// Walks the catalogue rather than the ids, so the result is in table order, a repeated id gives no
// second unit, and an id without a row is dropped silently. Type, top level, range and walking
// speed come from the row; fields not named here keep their defaults.
std::vector<UnitInfo> PlainUnits(const std::vector<int>& ids, int hp, int power) {
  std::vector<UnitInfo> units;
  for (const auto& row : tables::Title<UnitModel>()) {
    if (std::ranges::count(ids, row.unit_id) == 0) continue;
    units.push_back({.unit_id = row.unit_id,
                     .max_level = row.max_level,
                     .type = row.type,
                     .attack_power = power,
                     .hp = hp,
                     .attack_speed = 1,
                     .attack_range = row.attack_range,
                     .move_speed = row.move_speed,
                     .drop_sigen = 30,
                     .stun_time = 0.5,
                     .falldown_distance = 2});
  }
  return units;
}

}  // namespace

ArenaTest::ArenaTest() {
  ScCommValuse::Get().baseUrl = wire::OwnOrigin();
}

// Fills the catalogue, the battle's set-up and the archive list first, then loads the assets and
// the scene that use them. It returns with the battle running, so a test can call Folk, Ink and
// Send straight away.
void ArenaTest::OpenArena(std::vector<int> unitIds) {
  // Dummy sends a fox or a blot whatever the test asked for, so both must be in the catalogue and
  // on both sides.
  unitIds.insert(unitIds.end(), {kFox, kBlot});
  const std::vector<UnitInfo> units = PlainUnits(unitIds, kHp, kPower);
  UnitInfoManager::Instance().SetUnitInfo(units);
  UserInfoManager::Instance().TutorialStep = Define::Constants::TUTORIAL_END_STEP;

  EnemiesSpawnInfo waves{
      .enemyTowerMaxHP_ = kTowerHp, .backgroundIndex_ = 1, .enemyTowerUnitID_ = 110001};
  BattleSettingData::Team team;
  for (const UnitInfo& unit : units) {
    // The same units go into the enemy's list and the player's team, which is what lets a test
    // send any of them from either side.
    waves.enemiesSpawnInfo.push_back({.idEnemy_ = unit.unit_id});
    team.push_back(std::make_shared<PlayerUnitData>(unit.unit_id, unit.unit_id, 0, 0, 0));
  }
  // Fills the unused slots with null pointers. The max keeps a team that is longer than the slots
  // from being cut.
  team.resize(std::max<size_t>(team.size(), PlayerTeamData::MAX_UNIT_SLOT));

  const auto setUp =
      BattleDataController::Instance().CreateBattleSettingData(Define::BattleType::STAGE);
  setUp->SetFriendTeamData(nullptr);
  setUp->SetEnemiesSpawnInfo(waves);
  setUp->SetUnitMasterData(units);
  setUp->SetPlayerUnitData(team);
  setUp->SetUserStatus({.sigen_min = 100, .sigen_max = 500, .tower_hp = kTowerHp});

  ListArchives();
  // The scene is loaded from the callback, once the assets are there, so the script below has to
  // wait for it.
  LoadBattleAssets([] { Scene::Load(static_cast<int>(Define::SceneIndex::BATTLE_SCENE)); });
  Play("until scene Battle 60");
  RunFrames(2);
}

UnitManager& ArenaTest::Folk() {
  return *GameManager::Instance().GetPlayerUnitManager();
}

UnitManager& ArenaTest::Ink() {
  return *GameManager::Instance().GetEnemyUnitManager();
}

// Takes a position in the lane, not a distance from the tower, and keeps the height the spawn
// gave. Only an enemy is turned; a player's unit keeps the direction it spawned with.
MoveableUnit& ArenaTest::Send(UnitManager& side, int unitId, float x) {
  const Ref<Unit> unit =
      side.SpawnUnit(PrefabManager::Instance().GetUnitPrefab(unitId), unitId, false);
  if (!side.IsPlayerSide()) unit->unitController_->SetDirection(-1);
  unit->Owner().SetPosition(Vec2(x, unit->GetPosition().y));
  return *unit.As<MoveableUnit>();
}

// Holds the unit before a frame runs, so it stays exactly at x. Each call lets kUntilNoticed of
// battle time pass, in which units sent earlier go on acting: place the dummies first.
MoveableUnit& ArenaTest::Dummy(UnitManager& side, float x) {
  MoveableUnit& unit = Send(side, side.IsPlayerSide() ? kFox : kBlot, x);
  Hold(unit);
  RunSeconds(kUntilNoticed);
  return unit;
}

void ArenaTest::Hold(MoveableUnit& unit) {
  unit.SetState(Unit::UNIT_LOGIC_STATE::IDLE_REPEAT);
}

std::vector<Ref<SceneObject>> ArenaTest::Spawned(const std::string& name) {
  std::vector<Ref<SceneObject>> copies = OtherPool().Owner().Children();
  // Copies handed back stay in the pool as inactive children, hence the check. The whole name is
  // compared, so "missile_2" does not find "missile_23(Clone)".
  std::erase_if(copies, [&](const Ref<SceneObject>& object) {
    return !object->IsActive() || object->Name() != name + "(Clone)";
  });
  return copies;
}

bool ArenaTest::RunUntilState(const Unit& unit, Unit::UNIT_LOGIC_STATE state) {
  return RunUntil([&] { return unit.GetState() == state; }, 20);
}
