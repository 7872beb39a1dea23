// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/sides/ai_controller.h"

#include <gmock/gmock.h>

#include "battle/sides/controller.h"
#include "battle/units/unit_manager.h"
#include "battle/waves/enemies_spawn_manager.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "support/engine_test.h"

namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// A side whose slots cost what the test says, and which only counts what the AI asks of it.
class CountingSide : public IController {
 public:
  CountingSide(Ref<UnitManager> team, std::vector<int> costs) : team_(team) {
    for (size_t slot = 0; slot < costs.size(); ++slot) {
      // A cost of 0 marks an empty slot, which gets unit id 0 and null stats. Costs {40, 0, 60,
      // 80, 0} give the slot list {1, 0, 3, 4, 0}, with null stats at indexes 1 and 4.
      slots_.push_back(costs[slot] ? static_cast<int>(slot) + 1 : 0);
      auto stats = std::make_shared<UnitInfoForBattle>(UnitInfo{});
      stats->currentSigen = costs[slot];
      stats_.push_back(costs[slot] ? stats : nullptr);
    }
  }

  void InitController() override {}
  void UseItemSkill(Define::SkillItemIndex, bool, bool) override {}
  bool SpawnUnit(int slotIndex) override {
    // Nothing is deducted, so sigen stays at the test's value and one spawn never makes the next
    // unaffordable. The slot must be a filled one, because the stats of an empty slot are null.
    if (sigen < stats_.at(slotIndex)->GetSigen()) return false;
    spawned.push_back(slotIndex);
    return true;
  }
  void ActiveLeaderSkill() override {
    ++skillsFired;
    // Emptying the charge makes the skill ready just once, until a test sets the charge again.
    charge = 0;
  }
  float GetSlotCoolTime(int) const override { return 1; }
  float GetLeaderSkillCoolTimeRate() const override { return charge; }
  const std::vector<int>& GetUnitSlotList() const override { return slots_; }
  UnitStatsPtr GetLeaderUnitInfo() const override { return stats_.front(); }
  int GetCurrentSigen() const override { return sigen; }
  int GetMaxSigen() const override { return capacity; }
  int GetCurrentSigenLevel() const override { return 1; }
  bool SigenUpgrade() override {
    // The request is counted and refused, so the capacity stays at 100 and the AI faces the same
    // choice at its next tick.
    ++upgradesAsked;
    return false;
  }
  bool IsMaxSigenLevel() const override { return atLastGrade; }
  Ref<UnitManager> GetMyUnitManager() const override { return team_; }
  UnitStatsPtr GetUnitInfoBySlotIndex(int index) const override { return stats_.at(index); }

  int sigen = 1000;
  int capacity = 100;
  float charge = 0;
  bool atLastGrade = false;
  std::vector<int> spawned;
  int upgradesAsked = 0;
  int skillsFired = 0;

 private:
  Ref<UnitManager> team_;
  std::vector<int> slots_;
  std::vector<UnitStatsPtr> stats_;
};

class AITest : public EngineTest {
 protected:
  // An empty field, so that every action it picks is a spawn.
  CountingSide& Side(std::vector<int> costs) {
    // The AI works on the object inside side_, so what a test writes through the returned
    // reference, such as sigen or charge, is what the AI reads next. Another call would replace
    // that object.
    side_.emplace(SceneObject::Create("team")->Add<UnitManager>(), std::move(costs));
    ai_ = SceneObject::Create("side")->Add<AIController>();
    ai_->InitController(*side_);
    return *side_;
  }

  std::optional<CountingSide> side_;
  Ref<AIController> ai_;
};

TEST_F(AITest, OnAnEmptyFieldItOnlySpawnsOnceATickAndSavesUpForWhatItCannotPay) {
  CountingSide& side = Side({40, 0, 60, 80, 0});
  ai_->StartAI();
  // Ticks fall at 0, 0.2, 0.4, 0.6, 0.8 and 1.0 s, which makes six. The odd 0.1 s keeps the end of
  // the run away from a tick.
  RunSeconds(1.1);
  EXPECT_EQ(side.spawned.size(), 6) << "at once and then every 0.2 s";
  EXPECT_EQ(side.upgradesAsked, 0);
  EXPECT_THAT(side.spawned, Each(testing::AnyOf(0, 2, 3)));

  side.sigen = 0;
  const size_t before = side.spawned.size();
  RunSeconds(1);
  EXPECT_EQ(side.spawned.size(), before);
  side.sigen = 1000;
  // Slightly more than one tick, so at least one retry falls within it.
  RunSeconds(0.25);
  EXPECT_GT(side.spawned.size(), before) << "the same action is tried again";
}

TEST_F(AITest, WhenNothingCostsLessThanTheCapacityEachPhaseIsOneUpgrade) {
  // The limit is strict: a cost of 100 against a capacity of 100 is already not less, so neither
  // filled slot is a candidate.
  CountingSide& side = Side({100, 120, 0, 0, 0});
  ai_->StartAI();
  RunSeconds(1.1);
  EXPECT_TRUE(side.spawned.empty());
  EXPECT_EQ(side.upgradesAsked, 6) << "it waits until it can pay";

  side.atLastGrade = true;
  RunSeconds(1);
  // Five more ticks, from 1.2 to 2.0 s, bring the count from 6 to 11.
  EXPECT_EQ(side.upgradesAsked, 11) << "at the last grade each tick's upgrade is done at once";
  EXPECT_TRUE(side.spawned.empty());
}

TEST_F(AITest, TheWavesStopFlagHoldsItAndAChargedSkillFiresOnce) {
  CountingSide& side = Side({40, 0, 0, 0, 0});
  // The flag belongs to a shared instance and is raised before StartAI, because the first tick
  // comes at once.
  EnemiesSpawnManager::Instance().stopSpawningUnits = true;
  side.charge = 1;
  ai_->StartAI();
  RunSeconds(1);
  EXPECT_TRUE(side.spawned.empty());
  EXPECT_EQ(side.skillsFired, 0);

  EnemiesSpawnManager::Instance().stopSpawningUnits = false;
  // The charge stayed at 1 during the hold, so the skill fires after the release and drops it to
  // 0.
  RunSeconds(3);
  EXPECT_EQ(side.skillsFired, 1) << "the skills queued after it pass";
  EXPECT_GT(side.spawned.size(), 5);

  ai_->StopAI();
  const size_t stopped = side.spawned.size();
  RunSeconds(1);
  EXPECT_EQ(side.spawned.size(), stopped);
}

}  // namespace
