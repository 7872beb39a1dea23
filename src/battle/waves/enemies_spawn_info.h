// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

// When an entry of the waves may spawn.
struct Condition {
  std::string condition;  // the name or the number of a SpawnCondition
  float value = 0;
};
BOOST_DESCRIBE_STRUCT(Condition, (), (condition, value))

// One entry of the waves: batches of one kind of enemy.
struct EnemySpawnInfo {
  int IDEnemySpawn_ = 0;
  int multiplierStats = 0;
  int idEnemy_ = 0;
  int spawnAmount_ = 0;  // enemies in a batch
  int level_ = 0;
  float spawnRepeatTime_ = 0;  // seconds between batches
  int spawnRepeat_ = 0;        // number of batches
  std::vector<Condition> conditions_;

  // Set afresh when the battle starts.
  bool readyToSpawn_ = false;
  bool delayReadyToSpawn_ = false;
  bool delayOnlyOnce_ = false;
  bool firstUnitSpawn_ = false;
  int countEnemySpawn_ = 0;
  bool complexRulesCarryOut_ = false;
};
BOOST_DESCRIBE_STRUCT(EnemySpawnInfo, (),
                      (IDEnemySpawn_, multiplierStats, idEnemy_, spawnAmount_, level_,
                       spawnRepeatTime_, spawnRepeat_, conditions_, readyToSpawn_,
                       delayReadyToSpawn_, delayOnlyOnce_, firstUnitSpawn_, countEnemySpawn_,
                       complexRulesCarryOut_))

// A stage's lane, enemy tower and waves, as its wave text describes them.
struct EnemiesSpawnInfo {
  std::vector<EnemySpawnInfo> enemiesSpawnInfo;  // in order of priority
  int enemyTowerMaxHP_ = 0;
  int stageSize_ = 0;
  int stageIndex_ = 0;
  int backgroundIndex_ = 0;
  int enemyTowerUnitID_ = 0;
  int difficulty = 1;
};
BOOST_DESCRIBE_STRUCT(EnemiesSpawnInfo, (),
                      (enemiesSpawnInfo, enemyTowerMaxHP_, stageSize_, stageIndex_,
                       backgroundIndex_, enemyTowerUnitID_, difficulty))
