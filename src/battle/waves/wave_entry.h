// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe/enum.hpp>
#include <optional>

#include "battle/waves/enemies_spawn_info.h"

enum class SpawnCondition {
  spawnLessThanEnemies,
  towerHealth,
  rangerPosition,
  delay,
  rangerStars,
  mineralLevel,
  spawnRanger,
  previousSpawnsCompleted,
  waitForTargetUnitDeath,
};
BOOST_DESCRIBE_ENUM(SpawnCondition, spawnLessThanEnemies, towerHealth, rangerPosition, delay,
                    rangerStars, mineralLevel, spawnRanger, previousSpawnsCompleted,
                    waitForTargetUnitDeath)

// An entry of the waves while the battle runs: how far it has come, and the tests of its
// conditions. A condition of an unknown kind never holds.
class WaveEntry : public EnemySpawnInfo {
 public:
  WaveEntry(const EnemySpawnInfo& record, int id, int enemyTowerMaxHp);

  bool IsMaxCountReached() const { return countEnemySpawn_ >= maxCount_; }
  // The seconds of its delay; -1 without one, or while that runs.
  float CheckTimeRules() const;
  bool CheckComplexRules() const;
  // The phase gate. It opens for the first entry once the field is clear, which counts as a phase.
  bool CheckPreviousSpawnRule(bool isTheFirstElement);

 private:
  struct Rule {
    std::optional<SpawnCondition> kind;
    float value;
  };

  void InitEnemySpawnInfo(int id);
  static std::optional<SpawnCondition> CastCondition(const Condition& condition);
  bool Holds(const Rule& rule) const;

  std::vector<Rule> rules_;
  int maxCount_ = 0;
  int enemyTowerMaxHp_;
};
