// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>

#include "battle/missiles/missile.h"
#include "battle/sides/player_controller.h"
#include "battle/units/moveable_unit.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "support/battle_test.h"

namespace {

using ::testing::ElementsAre;
using enum Unit::UNIT_LOGIC_STATE;

constexpr int kSquirrel = 4;
constexpr int kDrop = 40;

// Fights that the player starts by tapping a slot, against the waves, with plain stats.
class PlayedFightTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    status_.sigen_speed = 1;  // so that the drop stands out, far below the capacity
  }

  // The slot's unit costs nothing and strikes with this power, without criticals.
  static UnitInfoForBattle& Prepare(UnitManager& side, int unitId, int hp, int power) {
    UnitInfoForBattle& stats = *side.GetUnitInfoList().at(unitId);
    stats.currentSigen = 0;
    stats.currentLvHp = hp;
    stats.currentLvAtk = power;
    stats.critical_hit = 0;
    stats.attack_speed = 1;
    stats.drop_sigen = kDrop;
    return stats;
  }
};

TEST_F(PlayedFightTest, AnEnemyWalksStopsStrikesIsKnockedBackOnceDiesAndPays) {
  team_ = {kFox};
  AddWave(kBlot, 1, 1, 1);
  EnterBattle();
  Prepare(Players(), kFox, 100'000, 250);
  Prepare(Enemies(), kBlot, 1000, 10);
  Play("tap Slot0");
  ASSERT_EQ(Players().GetMoveableUnitList().size(), 1);
  const MoveableUnit& fox = *Players().GetMoveableUnitList().front();
  ASSERT_TRUE(RunUntil([] { return !Enemies().GetMoveableUnitList().empty(); }));
  const MoveableUnit& blot = *Enemies().GetMoveableUnitList().front();

  const float entry = blot.GetPosition().x;
  ASSERT_TRUE(RunUntil([&] { return blot.GetState() == ATTACK; }, 30));
  EXPECT_LT(blot.GetPosition().x, entry);
  EXPECT_LE(blot.DistanceTo(fox.GetPosition()), blot.GetUnitInfo()->GetAttackRange());
  ASSERT_TRUE(RunUntil([&] { return fox.GetHp() < fox.GetMaxHp(); }));
  EXPECT_EQ(fox.GetMaxHp() - fox.GetHp(), 10);

  // It is knocked back at its third hit, walks back in, dies at its fourth and pays on its way.
  constexpr int kMostFrames = 60 * 30;
  int stuns = 0;
  const float before = blot.GetPosition().x;
  float pushedTo = before;
  Unit::UNIT_LOGIC_STATE last = blot.GetState();
  int resource = PlayerController::Instance().GetCurrentSigen();
  const auto released = [] { return Enemies().GetDeathUnitCount(kBlot) == 1; };
  for (int frame = 0; frame < kMostFrames && !released(); ++frame) {
    resource = PlayerController::Instance().GetCurrentSigen();
    RunFrames(1);
    if (blot.GetState() == STUN && last != STUN) ++stuns;
    if (blot.GetState() == STUN) pushedTo = std::max(pushedTo, blot.GetPosition().x);
    last = blot.GetState();
  }
  ASSERT_TRUE(released());
  EXPECT_EQ(stuns, 1);
  EXPECT_NEAR(pushedTo - before, blot.GetUnitInfo()->GetFalldownDistance(), 0.3);
  EXPECT_NEAR(PlayerController::Instance().GetCurrentSigen(), resource + kDrop, 1);
  EXPECT_EQ(Enemies().GetCurrentUnitCount(), 1);
}

TEST_F(PlayedFightTest, AShootersMissileFliesAndSplashesAllThatStandTogether) {
  team_ = {kSquirrel};
  AddWave(kBlot, 3, 1, 1);
  EnterBattle();
  Prepare(Players(), kSquirrel, 100'000, 100).splash_range = 1;
  Prepare(Enemies(), kBlot, 1000, 0);
  ASSERT_TRUE(RunUntil([] { return Enemies().GetMoveableUnitList().size() == 3; }));
  Play("tap Slot0");

  // More may follow; only the three that stood together are hit.
  const auto losses = [] {
    std::vector<int> lost;
    for (const auto& blot : Enemies().GetMoveableUnitList()) {
      if (blot->GetHp() < blot->GetMaxHp()) lost.push_back(blot->GetMaxHp() - blot->GetHp());
    }
    return lost;
  };
  const auto flying = [] { return Scene::FindFirst<Missile>() != nullptr; };
  ASSERT_TRUE(RunUntil(flying, 30));
  EXPECT_TRUE(losses().empty());
  ASSERT_TRUE(RunUntil([&] { return !losses().empty(); }));
  EXPECT_THAT(losses(), ElementsAre(100, 100, 100));
}

}  // namespace
