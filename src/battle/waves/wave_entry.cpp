// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/waves/wave_entry.h"

#include <glm/geometric.hpp>

#include "battle/flow/battle_data_controller.h"
#include "battle/flow/game_manager.h"
#include "battle/units/unit_manager.h"
#include "platform/text/enum_text.h"
#include "platform/text/numbers.h"

namespace {

// Turns the conditions of a wave record into typed rules once, at construction, and then answers
// the spawn manager's questions about them. The tests read the live battle through both unit
// managers, so an answer can change from one call to the next. All rules of an entry must hold
// together, while its delay and its phase gate are asked for separately.
constexpr float kPercent = 100;

const UnitManager& Players() {
  return *GameManager::Instance().GetPlayerUnitManager();
}

const UnitManager& Enemies() {
  return *GameManager::Instance().GetEnemyUnitManager();
}

// How far the player's front unit has come, in percent of the way between the towers.
float PlayerAdvance() {
  const Vec3 home = Players().GetTowerUnit()->GetPosition();
  // With the towers 20 apart and the front unit 5 from home, this gives 25.
  return glm::distance(home, Players().GetClosestUnit()->GetPosition()) /
         glm::distance(home, Enemies().GetTowerUnit()->GetPosition()) * kPercent;
}

float EnemyTowerHealth(int maxHp) {
  const auto hp = static_cast<float>(Enemies().GetTowerUnit()->GetHp());
  // Rounded before the comparison, so 504 hp of 1000 becomes 50 and meets a threshold of 50, while
  // 506 becomes 51 and does not.
  return std::nearbyint(hp / static_cast<float>(maxHp) * kPercent);
}

}  // namespace

WaveEntry::WaveEntry(const EnemySpawnInfo& record, int id, int enemyTowerMaxHp)
    : EnemySpawnInfo(record), enemyTowerMaxHp_(enemyTowerMaxHp) {
  for (const Condition& condition : conditions_) {
    rules_.push_back({CastCondition(condition), condition.value});
  }
  InitEnemySpawnInfo(id);
}

// Overwrites the id and the running state copied from the record, so values that the wave text
// gave them have no effect.
void WaveEntry::InitEnemySpawnInfo(int id) {
  IDEnemySpawn_ = id;
  readyToSpawn_ = true;
  delayReadyToSpawn_ = true;
  firstUnitSpawn_ = true;
  countEnemySpawn_ = 0;
  complexRulesCarryOut_ = false;
  delayOnlyOnce_ = false;
  // 3 batches of 4 allow 12 enemies. A repeat of 0 or less allows none, and the scan then drops
  // the entry without a spawn.
  maxCount_ = std::max(0, spawnRepeat_) * spawnAmount_;
}

std::optional<SpawnCondition> WaveEntry::CastCondition(const Condition& condition) {
  // A number is tried first and names a kind by its place in the enum: "3" is delay. Reordering
  // the enum would change what such texts mean. A number outside it fits no case in Holds and so
  // fails there.
  if (const auto number = TryParseInt(condition.condition))
    return static_cast<SpawnCondition>(*number);
  return TryParseEnum<SpawnCondition>(condition.condition);
}

float WaveEntry::CheckTimeRules() const {
  const auto delay = std::ranges::find(rules_, SpawnCondition::delay, &Rule::kind);
  return delay != rules_.end() && delayReadyToSpawn_ ? delay->value : -1;
}

bool WaveEntry::CheckComplexRules() const {
  // An entry without rules passes at once.
  return std::ranges::all_of(rules_, [this](const Rule& rule) { return Holds(rule); });
}

bool WaveEntry::Holds(const Rule& rule) const {
  if (!rule.kind) return false;
  const int whole = static_cast<int>(rule.value);
  switch (*rule.kind) {
    case SpawnCondition::spawnLessThanEnemies:
      return Enemies().GetCurrentUnitCount() < whole;
    case SpawnCondition::towerHealth:
      return EnemyTowerHealth(enemyTowerMaxHp_) <= std::trunc(rule.value);
    case SpawnCondition::rangerPosition:
      return Players().GetCurrentUnitCount() > 1 && PlayerAdvance() > rule.value;
    case SpawnCondition::spawnRanger:
      // One unit is taken off the count, so a value of 2 needs a count of 3.
      return Players().GetCurrentUnitCount() - 1 >= whole;
    case SpawnCondition::waitForTargetUnitDeath:
      return Enemies().GetDeathUnitCount(whole) > 0;
    case SpawnCondition::delay:
    case SpawnCondition::mineralLevel:
    case SpawnCondition::previousSpawnsCompleted:
      // The delay and the gate have their own checks, so here they must not hold the entry back.
      return true;
    case SpawnCondition::rangerStars:
      return false;
  }
  return false;
}

bool WaveEntry::CheckPreviousSpawnRule(bool isTheFirstElement) {
  const auto gate = std::ranges::find(rules_, SpawnCondition::previousSpawnsCompleted, &Rule::kind);
  if (gate == rules_.end()) return true;
  if (!isTheFirstElement || Enemies().GetCurrentUnitCount() != 1) return false;
  BattleDataController::Instance().GetCurrentBattleLog()->AddPreviousSpawnsComplete();
  // Without its rule the entry passes on every later visit, even with enemies on the field, and
  // the phase is logged once.
  rules_.erase(gate);
  return true;
}
