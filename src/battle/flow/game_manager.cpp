// SPDX-License-Identifier: GPL-3.0-or-later
// The battle's start. The other game_manager_*.cpp files hold what follows it.

#include "battle/flow/game_manager.h"

#include "battle/effects/unit_sound_player.h"
#include "battle/flow/battle_data_controller.h"
#include "battle/flow/battle_pause_dlg.h"
#include "battle/prefabs/battle_assets.h"
#include "battle/prefabs/pools.h"
#include "battle/prefabs/prefab_manager.h"
#include "battle/sides/enemy_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/stage/background_manager.h"
#include "battle/units/tower_unit.h"
#include "battle/units/unit_manager.h"
#include "battle/waves/enemies_spawn_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/sound_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/engine/template.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_progress_bar.h"

namespace {

constexpr int kPlayerTowerId = 100002;
constexpr int kEnemyTowerId = 110001;
constexpr float kPlayerTowerShade = 1;
constexpr float kEnemyTowerShade = 0.6f;
constexpr int kFriendBattleStageSize = 4;

Define::BattleType BattleType() {
  return BattleDataController::Instance().GetBattleType();
}

// Registers the new unit as the team's tower too. HideEnemyTower, HurryUp and ContinueGame later
// reach it through GetTowerUnit.
Unit& SpawnTower(UnitManager& team, int unitId, Vec2 position, float shade) {
  const TemplatePtr original = PrefabManager::Instance().GetUnitPrefab(unitId);
  const Ref<Unit> tower = team.SpawnTowerUnit(original, position.x, position.y, 0, shade);
  team.SetTowerUnit(tower);
  return *tower;
}

}  // namespace

bool GameManager::IsLevelDesignScene() {
  return Scene::Name() == "StageLevelDesign";
}

// Zero gives the enemy's tower, and every other value the player's.
int GameManager::GetIdTowerPrefab(int typeTower) {
  return typeTower != 0 ? kPlayerTowerId : kEnemyTowerId;
}

// A friend battle fights no waves, so this builds a small stage record for PlaceEnemyTower, with
// the tower's hit points taken from the opponent's status.
EnemiesSpawnInfo GameManager::CreateFriendBattleEnemiesSpawnInfo() {
  EnemiesSpawnInfo stage;
  stage.enemyTowerUnitID_ = kEnemyTowerId;
  stage.stageSize_ = kFriendBattleStageSize;
  stage.stageIndex_ = 1;
  stage.enemyTowerMaxHP_ =
      BattleDataController::Instance().GetFriendBattleUserstatusForBattle().tower_hp;
  return stage;
}

// Whatever is not the player's manager, null included, gives the player's manager.
Ref<UnitManager> GameManager::GetAnotherUnitManager(Ref<UnitManager> myTeamManager) const {
  return myTeamManager == playerUnitManager_ ? enemyUnitManager_ : playerUnitManager_;
}

// The background has to exist before GameStart, because PlaceEnemyTower searches the scene for it
// to set its size and find the right edge.
void GameManager::Start() {
  if (!IsLevelDesignScene()) Instantiate(BattleAssets::Loaded().stageBgMngOb_);
  hurryUpPrefab = PrefabManager::Instance().GetGeneralPrefab("hurryUp");
  if (!bStageLevelDesingMode) GameStart();
  playTime_ = 0;
}

// The order matters: the data controller is brought up to date first, then the spawn manager gets
// the waves, and then GameSetting runs, which ends by starting the spawning.
void GameManager::GameStart() {
  limitTimeLabel_->Owner().SetActive(false);
  Tween::StopAll();
  SkillAnimationController::ForgetShows();
  GlobalSceneDataManager::Instance().playingSide = playingSide;
  continueCount = 0;
  const bool isEvent = BattleType() == Define::BattleType::EVENT;
  SoundManager::Instance().PlayAssetbundleBGM(isEvent ? SoundManager::EVENTBATTLE
                                                      : SoundManager::BATTLE);
  BattleDataController& battle = BattleDataController::Instance();
  battle.UpdateDataForGameStart();
  EnemiesSpawnManager::Instance().enemiesSpawnInfo = battle.GetEnemiesSpawnInfo();
  GameSetting();
  // Set last, since Update reads the raid clock as soon as this is true, and that clock has no
  // valid start until StartRaid has run inside GameSetting.
  bGameLoadingComplete = true;
}

// Puts both towers in place before the controllers and unit managers start, and opens the battle
// to pausing only after the mode has been started.
void GameManager::GameSetting() {
  resultAnimation_->Owner().SetActive(false);
  raidBossHpBar->Owner().SetActive(false);

  const std::shared_ptr<EnemiesSpawnInfo>& waves =
      BattleDataController::Instance().GetEnemiesSpawnInfo();
  const bool hasWaves = waves && BattleType() != Define::BattleType::FRIEND_BATTLE;
  PlacePlayerTower();
  // Both branches yield a temporary, so the waves are copied for this call and the shared record
  // stays as it was.
  PlaceEnemyTower(hasWaves ? *waves : CreateFriendBattleEnemiesSpawnInfo());

  PlayerController::Instance().InitController();
  UnitSoundPlayer::ClearClip();
  UnitSoundPlayer::SetResource(BattleAssets::Loaded().unitSound_);
  playerUnitManager_->StartManager();
  enemyUnitManager_->StartManager();
  StartMode();
  bGameStart = true;
}

void GameManager::PlacePlayerTower() {
  Unit& tower = SpawnTower(*playerUnitManager_, kPlayerTowerId,
                           {TOWER_START_POS_X_GAP, TOWER_START_POS_Y_GAP}, kPlayerTowerShade);
  tower.SetHp(BattleDataController::Instance().GetUserBattleStatus().tower_hp, 0);
  // The tutorial cannot be lost through a fallen player tower.
  if (!UserInfoManager::Instance().IsTutorialOver()) tower.ForceInvincibleUnitForTutorial();
}

// The tower stands as far from the right edge as the player's does from the left: a background 40
// wide gives x = 40 - 2.5 = 37.5. With no background in the scene, x stays at 2.5.
void GameManager::PlaceEnemyTower(const EnemiesSpawnInfo& stage) {
  float x = TOWER_START_POS_X_GAP;
  if (const Ref<BackgroundManager> background = Scene::FindFirst<BackgroundManager>()) {
    background->CreateBackground(stage.stageSize_);
    x = background->GetBackgroundWidthSize() - TOWER_START_POS_X_GAP;
  }
  Unit& tower =
      SpawnTower(*enemyUnitManager_, kEnemyTowerId, {x, TOWER_START_POS_Y_GAP}, kEnemyTowerShade);
  tower.direction = -1;
  const Vec3 scale = tower.Owner().LocalScale();
  // Taking the absolute value first makes the tower face left whatever sign it came with: 1.2 and
  // -1.2 both become -1.2.
  tower.Owner().SetLocalScale({-std::abs(scale.x), scale.y, scale.z});
  tower.SetHp(stage.enemyTowerMaxHP_, 0);
}

// A case that breaks goes on to spawn waves. The friend battle returns instead, because its
// opponent is run by EnemyController.
void GameManager::StartMode() {
  switch (BattleType()) {
    case Define::BattleType::STAGE:
      StartTimerHurryUp();
      break;
    case Define::BattleType::RAID:
      StartRaid();
      HideEnemyTower();
      break;
    case Define::BattleType::INFINITY_BATTLE:
      HideEnemyTower();
      break;
    case Define::BattleType::FRIEND_BATTLE:
      EnemyController::Instance().InitController();
      return;
    case Define::BattleType::EVENT:
      break;
  }
  EnemiesSpawnManager::Instance().InitSpawnEnemies();
}

// The tower is hidden but stays registered with its team, so GetTowerUnit still finds it.
void GameManager::HideEnemyTower() {
  enemyUnitManager_->GetTowerUnit().As<TowerUnit>()->HideUnit();
}

void GameManager::Update() {
  playTime_ += Time::Delta();
  // After an outcome the check stops, or an expired raid would call GameOver again on each frame.
  // A continue clears the flag and the check resumes.
  if (BattleType() != Define::BattleType::RAID || !bGameLoadingComplete || hasOutcome_) return;
  ShowRaidTime();
  if (RaidSecondsLeft() <= 0) GameOver();
}

// Timed calls are dropped as well, so a hurry-up warning still waiting cannot fire into the
// cleared field.
void GameManager::Reset() {
  playerUnitManager_->Reset();
  enemyUnitManager_->Reset();
  ResetMissiles();
  CancelTimedCalls();
}

void GameManager::ResetMissiles() {
  for (const Ref<SceneObject>& object : OtherPool().Owner().Children()) {
    // An inactive child counts as already returned to the pool and must not be returned twice.
    if (object->IsActive()) OtherPool().Despawn(object);
  }
}

void GameManager::Bind(Binder& bind) {
  BIND_FIELD(playerUnitManager_);
  BIND_FIELD(enemyUnitManager_);
  BIND_FIELD(bStageLevelDesingMode);
  BIND_FIELD(resultAnimation_);
  BIND_FIELD(playingSide);
  BIND_FIELD(limitTimeLabel_);
  BIND_FIELD(pauseDlg_);
  BIND_FIELD(raidBossHpBar);
  BIND_FIELD(arrowLeft);
  BIND_FIELD(arrowRight);
}

REGISTER_COMPONENT(GameManager);
