// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/units/moveable_unit.h"
#include "battle/waves/enemies_spawn_manager.h"
#include "battle/waves/wave_entry.h"
#include "support/battle_test.h"

namespace {

// The tests add wave entries before the battle starts, run game time and count the enemies on the
// field, or put single conditions to a wave entry directly. An entry brings its units in batches
// once its conditions hold, and the field, the towers and the battle log decide whether they do.
class WavesTest : public BattleTest {
 protected:
  static constexpr int kOther = 10002;

  // Leaves out the tower, which the side counts among its units.
  static int Count() { return Enemies().GetCurrentUnitCount() - 1; }

  // Asks a fresh entry with this one condition, so the answer reflects the field at the moment of
  // the call and no earlier state.
  static bool Holds(std::string kind, float value) {
    const EnemySpawnInfo record{.conditions_ = {{std::move(kind), value}}};
    return WaveEntry(record, 0, 1000).CheckComplexRules();
  }
};

TEST_F(WavesTest, BatchesComeAfterTheDelayAndThenAtTheirInterval) {
  AddWave(kBlot, 2, 3, 5, {{"delay", 2}});
  EnterBattle();
  // Batches of two are due at seconds 2, 7 and 12. The checks fall at 1.5, 3, 6.5, 8 and 13, clear
  // of those moments, and expect 0, 2, 2, 4 and 6.
  for (const auto [seconds, count] : {std::pair{1.5, 0}, {1.5, 2}, {3.5, 2}, {1.5, 4}, {5.0, 6}}) {
    RunSeconds(seconds);
    EXPECT_EQ(Count(), count);
  }
}

TEST_F(WavesTest, BatchesWaitWhileSpawningIsStopped) {
  AddWave(kBlot, 1, 2, 1);
  EnterBattle();
  RunSeconds(0.3);
  EnemiesSpawnManager::Instance().stopSpawningUnits = true;
  // The second batch falls due during this stop. It is held back and not lost, for it comes soon
  // after the stop ends.
  RunSeconds(3);
  EXPECT_EQ(Count(), 1);
  EnemiesSpawnManager::Instance().stopSpawningUnits = false;
  RunSeconds(0.3);
  EXPECT_GE(Count(), 2);
}

TEST_F(WavesTest, WatchersThatPiledUpStartOneSurplusBatch) {
  AddWave(kBlot, 3, 1, 1, {{"towerHealth", 50}});
  EnterBattle();
  RunSeconds(20);
  EXPECT_EQ(Count(), 0);
  Enemies().GetTowerUnit()->Damage(500);
  RunSeconds(5);
  // The entry asks for one batch of three, and the watchers that gathered over 20 seconds add one
  // more batch, not one each.
  EXPECT_EQ(Count(), 6);
}

TEST_F(WavesTest, APhaseGateHoldsEveryLaterEntryUntilTheFieldIsClear) {
  AddWave(kBlot, 1, 1, 1);
  AddWave(kOther, 1, 1, 1, {{"7"}});
  AddWave(kOther, 1, 1, 1, {{"noSuchCondition"}});
  AddWave(kOther, 1, 1, 1);
  EnterBattle();
  RunSeconds(3);
  ASSERT_EQ(Count(), 1);
  Enemies().GetMoveableUnitList().at(0)->Damage(1'000'000);
  RunSeconds(5);
  // Killing the only enemy opens the gate, and two of the three entries behind it bring their
  // unit. The log counts one opening.
  EXPECT_EQ(Count(), 2);
  EXPECT_TRUE(Holds("waitForTargetUnitDeath", kBlot));
  EXPECT_FALSE(Holds("waitForTargetUnitDeath", kOther));
  const BattleLog& log = *BattleDataController::Instance().GetCurrentBattleLog();
  EXPECT_EQ(log.GetPreviousSpawnsCompleteCount(), 1);
}

// Each gate of an entry opens once, and each opening counts as a phase.
TEST_F(WavesTest, TwoGatesOfOneEntryOpenSeparatelyAndCountTwoPhases) {
  EnterBattle();
  const EnemySpawnInfo record{
      .conditions_ = {{"previousSpawnsCompleted"}, {"delay", 1}, {"previousSpawnsCompleted"}}};
  WaveEntry entry(record, 0, 1000);
  const BattleLog& log = *BattleDataController::Instance().GetCurrentBattleLog();
  EXPECT_FALSE(entry.CheckPreviousSpawnRule(false));
  // The first two calls open one gate each. The third finds none left, so it still passes but adds
  // no phase.
  for (const int phases : {1, 2, 2}) {
    EXPECT_TRUE(entry.CheckPreviousSpawnRule(true));
    EXPECT_EQ(log.GetPreviousSpawnsCompleteCount(), phases);
  }
}

TEST_F(WavesTest, ConditionsLookAtTheField) {
  EnterBattle();
  // With no enemy on the field the count is 1, the tower's, which is not less than 1 but is less
  // than 2.
  EXPECT_FALSE(Holds("spawnLessThanEnemies", 1));
  EXPECT_TRUE(Holds("spawnLessThanEnemies", 2));
  EXPECT_FALSE(Holds("rangerStars", 0));
  EXPECT_TRUE(Holds("mineralLevel", 8));
  EXPECT_FALSE(Holds("rangerPosition", -1));
  EXPECT_FALSE(Holds("spawnRanger", 1));

  // One point decides: after 494 damage the condition does not hold yet, after 495 it does.
  Enemies().GetTowerUnit()->Damage(494);
  EXPECT_FALSE(Holds("towerHealth", 50));
  Enemies().GetTowerUnit()->Damage(1);
  EXPECT_TRUE(Holds("towerHealth", 50));

  Play("wait 4\ntap Slot0\nwait 4");
  EXPECT_TRUE(Holds("spawnRanger", 1));
  // The player's unit has passed 10 on its way but not yet 90.
  EXPECT_TRUE(Holds("rangerPosition", 10));
  EXPECT_FALSE(Holds("rangerPosition", 90));
}

}  // namespace
