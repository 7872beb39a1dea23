// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>

#include "platform/engine/singleton.h"

class Unit;
class WaveEntry;
struct EnemiesSpawnInfo;

// Turns a stage's wave record into enemies. A scan walks the entries and leaves a watcher at each
// visit; a watcher that finds its entry's conditions met starts a batch.
class EnemiesSpawnManager : public Singleton<EnemiesSpawnManager> {
 public:
  // Takes the entries out of the record.
  void InitSpawnEnemies() { StartTask(StartSpawiningEnemies()); }
  void Reset();
  // 0 outside raids.
  int GetBossCurrentHp() const;
  bool IsGameFinished() const { return false; }

  std::shared_ptr<EnemiesSpawnInfo> enemiesSpawnInfo;
  bool stopSpawningUnits = false;  // batches that are due wait meanwhile

 private:
  // A batch goes on after the scan has dropped its entry.
  using Entry = std::shared_ptr<WaveEntry>;

  // The watchers of one entry that look at the same moment. Ten more come every second while an
  // entry waits, so they are counted instead of each being a task.
  struct Watchers {
    Entry entry;
    int count = 1;
    double dueAt = 0;
  };

  void Update() override;

  void InitEnemiesSpawnInfo();
  Task StartSpawiningEnemies();
  Task ScanOnce();
  void CheckRules(const Entry& entry);
  Task DelayRule(Entry entry, float time);
  void WaitForCheckingComplexRules(Watchers watchers);
  Task SpawnUnit(Entry entry);
  Task SetTimeSpawnRepeat(Entry entry);
  bool SpawnEnemy(int unitId);
  void SetUpRaidBoss(Unit& boss);

  std::vector<Entry> entries_;
  std::deque<Watchers> waiting_;  // the next one due first
  Ref<Unit> raidBossUnit;
};
