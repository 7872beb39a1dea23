// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/waves/enemies_spawn_manager.h"

#include "battle/flow/battle_data_controller.h"
#include "battle/flow/game_manager.h"
#include "battle/prefabs/prefab_manager.h"
#include "battle/stage/camera_controller.h"
#include "battle/units/unit_manager.h"
#include "battle/waves/wave_entry.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "framework/player/user_info_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"

namespace {

// Runs the waves as cooperating tasks. A scan visits the live entries step by step, and a visit
// during play can hand a watcher to the rule check, which starts a batch or parks the watcher in
// waiting_ until Update looks again. The tasks meet in the entry's flags: readyToSpawn_ is down
// during the gap between batches, and countEnemySpawn_ tells the scan when to drop the entry.
// enemiesSpawnInfo must be set before the scan starts, as a null record ends it at once.
constexpr float kStepSeconds = 0.1f;

bool IsPlaying() {
  return GameManager::Instance().IsGamePlaying();
}

bool IsRaid() {
  return BattleDataController::Instance().GetBattleType() == Define::BattleType::RAID;
}

bool IsFirstTutorialBattle() {
  return UserInfoManager::Instance().TutorialStep == 0 &&
         GlobalSceneDataManager::Instance().selectStage == 1;
}

}  // namespace

void EnemiesSpawnManager::Reset() {
  entries_.clear();
  waiting_.clear();
  StopAllTasks();
}

int EnemiesSpawnManager::GetBossCurrentHp() const {
  if (!IsRaid()) return 0;
  // Until the boss has spawned there is no unit to ask, so the figure comes from the battle data.
  return raidBossUnit ? raidBossUnit->GetHp()
                      : BattleDataController::Instance().GetRaidBossCurrentHp();
}

void EnemiesSpawnManager::InitEnemiesSpawnInfo() {
  entries_.clear();
  // The exchange empties the shared record, so a second start with the same record finds nothing
  // to spawn. Ids are positions in the record, from 0.
  for (const EnemySpawnInfo& record : std::exchange(enemiesSpawnInfo->enemiesSpawnInfo, {})) {
    const int id = static_cast<int>(entries_.size());
    entries_.push_back(std::make_shared<WaveEntry>(record, id, enemiesSpawnInfo->enemyTowerMaxHP_));
  }
}

Task EnemiesSpawnManager::StartSpawiningEnemies() {
  if (!enemiesSpawnInfo) co_return;
  InitEnemiesSpawnInfo();
  while (!entries_.empty()) co_await ScanOnce();
}

// A closed phase gate hides the entries behind it, and dropping an entry starts the scan afresh.
Task EnemiesSpawnManager::ScanOnce() {
  for (int i = 0; i < std::ssize(entries_); ++i) {
    const Entry entry = entries_[i];
    // Only the front entry can open its gate. With A, B and a gated C, both A and B must be
    // dropped before C stands at index 0. The wait before returning keeps the outer loop from
    // spinning while the gate is shut.
    if (!entry->CheckPreviousSpawnRule(i == 0)) {
      co_await WaitSeconds(kStepSeconds);
      co_return;
    }
    if (entry->IsMaxCountReached()) {
      entries_.erase(entries_.begin() + i);
      co_return;
    }
    if (IsPlaying()) CheckRules(entry);
    co_await WaitSeconds(kStepSeconds);
  }
}

void EnemiesSpawnManager::CheckRules(const Entry& entry) {
  if (!entry->delayReadyToSpawn_) return;
  const float delay = entry->CheckTimeRules();
  // The delay is served once: the first visit starts DelayRule, and later visits find
  // delayOnlyOnce_ set and go straight to the rule check. While the delay runs, delayReadyToSpawn_
  // is down and visits leave no watcher.
  if (delay > 0 && !entry->delayOnlyOnce_) {
    StartTask(DelayRule(entry, delay));
  } else {
    WaitForCheckingComplexRules({entry});
  }
}

Task EnemiesSpawnManager::DelayRule(Entry entry, float time) {
  entry->delayReadyToSpawn_ = false;
  entry->delayOnlyOnce_ = true;
  co_await WaitSeconds(time);
  WaitForCheckingComplexRules({entry});
  entry->delayReadyToSpawn_ = true;
}

void EnemiesSpawnManager::Update() {
  while (!waiting_.empty() && waiting_.front().dueAt <= Time::Now()) {
    Watchers due = std::move(waiting_.front());
    // Taken out before the check, because a watcher that is not done is queued again at the back
    // with a later dueAt. That keeps the front the next one due.
    waiting_.pop_front();
    WaitForCheckingComplexRules(std::move(due));
  }
}

// Each of the watchers looks once. Those that are not done look again after a step.
void EnemiesSpawnManager::WaitForCheckingComplexRules(Watchers watchers) {
  const Entry& entry = watchers.entry;
  while (watchers.count > 0 && entry->readyToSpawn_ && entry->CheckComplexRules()) {
    // Returning drops the rest of the group as well. A spent entry needs no more watchers, and for
    // a live one the scan leaves new ones when play goes on.
    if (entry->IsMaxCountReached() || !IsPlaying()) return;
    --watchers.count;
    StartTask(SpawnUnit(entry));
  }
  if (watchers.count == 0) return;

  watchers.dueAt = Time::Now() + kStepSeconds;
  const auto twin = std::ranges::find_if(waiting_, [&](const Watchers& other) {
    // Comparing the doubles exactly works because watchers queued at the same Now() get the same
    // sum. A group of 3 that meets a group of 1 becomes one item with a count of 4.
    return other.entry == entry && other.dueAt == watchers.dueAt;
  });
  if (twin == waiting_.end()) {
    waiting_.push_back(std::move(watchers));
  } else {
    twin->count += watchers.count;
  }
}

Task EnemiesSpawnManager::SpawnUnit(Entry entry) {
  // The first batch lowers firstUnitSpawn_ and goes at once; later batches first sit out
  // spawnRepeatTime_.
  if (!std::exchange(entry->firstUnitSpawn_, false)) co_await SetTimeSpawnRepeat(entry);
  while (stopSpawningUnits) co_await WaitSeconds(kStepSeconds);
  for (int i = 0; i < entry->spawnAmount_; ++i) {
    // Counted whether or not the enemy appears, so an entry with a missing prefab still reaches
    // its maximum and leaves the scan. A failed spawn also skips the pause between enemies.
    ++entry->countEnemySpawn_;
    if (IsPlaying() && SpawnEnemy(entry->idEnemy_)) co_await WaitSeconds(kStepSeconds);
  }
}

Task EnemiesSpawnManager::SetTimeSpawnRepeat(Entry entry) {
  entry->readyToSpawn_ = false;
  co_await WaitSeconds(entry->spawnRepeatTime_);
  entry->readyToSpawn_ = true;
}

bool EnemiesSpawnManager::SpawnEnemy(int unitId) {
  const TemplatePtr original = PrefabManager::Instance().GetUnitPrefab(unitId);
  if (!original) {
    CLog::Warning("Enemy prefab is Null : " + std::to_string(unitId));
    return false;
  }
  const Ref<Unit> enemy =
      GameManager::Instance().GetEnemyUnitManager()->SpawnUnit(original, unitId, false);
  if (!enemy) return false;
  if (IsFirstTutorialBattle()) enemy->SetHp(1, 0);
  enemy->unitController_->SetDirection(-1);
  if (IsRaid() && unitId == BattleDataController::Instance().GetRaidBossUnitId()) {
    SetUpRaidBoss(*enemy);
  }
  return true;
}

void EnemiesSpawnManager::SetUpRaidBoss(Unit& boss) {
  const BattleDataController& battle = BattleDataController::Instance();
  // From here on GetBossCurrentHp asks this unit instead of the battle data.
  raidBossUnit = boss;
  boss.GetUnitInfo()->SetUserData(battle.GetRaidBossLevel(), 0);
  boss.SetHp(battle.GetRaidBossMaxHp(), battle.GetRaidBossCurrentHp());
  boss.ShowHPBar(GameManager::Instance().GetRaidBossHpBar());
  CameraController::OfScene().FocusStageAll({});
}

REGISTER_COMPONENT(EnemiesSpawnManager);
