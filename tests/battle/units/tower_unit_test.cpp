// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/units/tower_unit.h"

#include "battle/flow/game_manager.h"
#include "battle/units/arena_test.h"
#include "battle/units/tower_controller.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_tween.h"
#include "support/battle_test.h"

namespace {

// The tests damage the towers of an arena or a full battle and check the sprites they show, their
// hit points and whether the game goes on. The looks follow the damage in steps, and the first
// tower to fall decides the battle, after which hits change nothing until a continue.
class TowerTest : public ArenaTest {
 protected:
  void SetUp() override { OpenArena(); }

  // Gives an empty string for a part without a sprite, which is how a missing bandage or crack
  // shows up. The part itself must exist below the tower.
  static std::string Shown(const Unit& tower, std::string_view part) {
    const SpritePtr sprite = tower.Owner().FindDescendant(part)->Get<SpriteRenderer>()->sprite;
    return sprite ? sprite->name : "";
  }
};

TEST_F(TowerTest, WearsDownInStepsAndFalls) {
  Unit& tower = *Ink().GetTowerUnit();
  const auto spin = tower.Owner().GetInChildren<TweenRotation>();
  const struct {
    int damage;
    std::string body, bandage, cracks;
    float turnSeconds;
  } steps[] = {{1000, "no_damage", "", "", 2},
               {100, "damage_1", "bands", "damage_1", 3},
               {1000, "damage_2", "", "damage_2", 4}};
  for (const auto& step : steps) {
    tower.Damage(step.damage);
    RunFrames(2);
    // A hit changes the eye for a moment, and half a second later it is back to normal.
    EXPECT_NE(Shown(tower, "eye"), "eye");
    RunSeconds(0.5);
    EXPECT_EQ(Shown(tower, "eye"), "eye");
    EXPECT_EQ(Shown(tower, "main_body"), step.body);
    EXPECT_EQ(Shown(tower, "bandage"), step.bandage);
    EXPECT_EQ(Shown(tower, "crytal_ball_damage_sprite"), step.cracks);
    EXPECT_EQ(spin->duration, step.turnSeconds);
  }

  tower.Damage(kTowerHp);
  RunFrames(2);
  EXPECT_EQ(Shown(tower, "eye"), "eye_crying");
  // The rotation is gone once the tower has fallen, and the reference to it then reads as false.
  EXPECT_FALSE(spin);
  EXPECT_FALSE(GameManager::Instance().IsGamePlaying());

  Folk().GetTowerUnit()->Damage(kTowerHp);
  EXPECT_EQ(Folk().GetTowerUnit()->GetHp(), kTowerHp) << "the first outcome stands";
}

TEST_F(TowerTest, ARefillRestoresItsLooksAtItsLevel) {
  TowerUnit& tower = *Folk().GetTowerUnit().As<TowerUnit>();
  EXPECT_EQ(Shown(tower, "crystal_ball"), "ball_lv1");
  // Raised before the fall, so the refill must bring back the look of level 3 and not that of
  // level 1.
  tower.GetTowerController()->IncreaseLevelTower(3);
  EXPECT_EQ(Spawned("effect_45").size(), 1);

  tower.Damage(kTowerHp);
  tower.SetHp(kTowerHp, 0);
  EXPECT_EQ(tower.GetHp(), kTowerHp);
  EXPECT_EQ(Shown(tower, "crystal_ball"), "ball_lv3");
  EXPECT_EQ(Shown(tower, "crytal_ball_damage_sprite"), "");
}

TEST_F(TowerTest, NeitherAHiddenTowerNorTheTutorialsFalls) {
  Ink().GetTowerUnit().As<TowerUnit>()->HideUnit();
  Folk().GetTowerUnit()->ForceInvincibleUnitForTutorial();
  Ink().GetTowerUnit()->Damage(kTowerHp);
  Folk().GetTowerUnit()->Damage(kTowerHp);

  EXPECT_EQ(Ink().GetTowerUnit()->GetHp(), kTowerHp);
  // Covers the tutorial's tower, whose hit points are not compared: had it fallen, the game would
  // be over.
  EXPECT_TRUE(GameManager::Instance().IsGamePlaying());
}

}  // namespace

using TowerOutcomeTest = BattleTest;

TEST_F(TowerOutcomeTest, HitsAfterTheOutcomeChangeNothingUntilAContinue) {
  EnterBattle();
  Unit& ours = *Players().GetTowerUnit();
  Unit& theirs = *Enemies().GetTowerUnit();
  FellTower(Players());
  Play("until object LoseSet\nwait 1");
  // Read after the result has appeared and compared later, so the test does not depend on the
  // exact value a fallen tower keeps.
  const int fallen = ours.GetHp();
  ours.Damage(100);
  // Enough to fell the other tower, which would turn the outcome round if it still counted.
  theirs.Damage(theirs.GetHp());
  EXPECT_EQ(ours.GetHp(), fallen);
  EXPECT_EQ(theirs.GetHp(), theirs.GetMaxHp());

  Play("tap VideoBtn\nkeep-tapping Close until not object LoseSet 90");
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance().IsGamePlaying(); }));
  // The enemy's tower can be hit as soon as the game plays again, without waiting for the shield.
  theirs.Damage(100);
  EXPECT_EQ(theirs.GetHp(), theirs.GetMaxHp() - 100);
  // The continue shields the player's side for a while.
  ASSERT_TRUE(RunUntil([&] { return !ours.IsInvincibleMode(); }, 30));
  ours.Damage(100);
  EXPECT_EQ(ours.GetHp(), ours.GetMaxHp() - 100);
}
