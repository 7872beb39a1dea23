// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>

#include "battle/flow/battle_data_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/skills/invencible_shield_controller.h"
#include "battle/units/arena_test.h"
#include "battle/units/master_unit_effect.h"
#include "platform/engine/resources.h"
#include "platform/render/sprite_renderer.h"

namespace {

using ::testing::Each;
using enum Unit::UNIT_LOGIC_STATE;

// The fixture opens an arena, and its tests place units on the two sides, Folk and Ink, and run
// game time until the units' states, positions and hit points can be checked. Folk's fighters walk
// towards higher x and Ink's towards lower x. Time moves on only when a test runs frames or
// seconds, directly or through a helper, so the order and length of those runs are part of what is
// checked.
class FighterTest : public ArenaTest {
 protected:
  void SetUp() override { OpenArena(); }

  // Gives the signed change in x, so an Ink unit that advances yields a negative number. It runs
  // the whole arena for that time, so timers, strikes and effects move on as well.
  float WalkedIn(const Unit& unit, double seconds) {
    const float before = unit.GetPosition().x;
    RunSeconds(seconds);
    return unit.GetPosition().x - before;
  }
};

TEST_F(FighterTest, WalksStopsInRangeStrikesAndIsPaidForTheKill) {
  MoveableUnit& blot = Dummy(Ink(), 12);
  MoveableUnit& fox = Send(Folk(), kFox, 8);
  ASSERT_TRUE(RunUntilState(fox, ATTACK));
  EXPECT_NEAR(fox.DistanceTo(blot.GetPosition()), fox.GetUnitInfo()->attack_range, 0.1);

  // The strike lands within this second while the unit stands still, and it rests in IDLE before
  // the next one.
  EXPECT_EQ(WalkedIn(fox, 1), 0);
  EXPECT_EQ(blot.GetHp(), kHp - kPower);
  EXPECT_EQ(fox.GetState(), IDLE);

  // Read before the kill, because the check wants exactly 30 more. Any other income in between
  // would break it.
  const int resource = PlayerController::Instance().GetCurrentSigen();
  blot.SetHp(kHp, 1);
  ASSERT_TRUE(RunUntil([&] { return Ink().GetDeathUnitCount(kBlot) == 1; }));
  EXPECT_EQ(PlayerController::Instance().GetCurrentSigen(), resource + 30);
  // The unit that remains is the tower, which counts as one of its side's units.
  EXPECT_EQ(Ink().GetCurrentUnitCount(), 1);
  EXPECT_EQ(Spawned("effect_27").size(), 1);

  RunSeconds(2);
  EXPECT_GT(WalkedIn(fox, 0.5), 0);
  EXPECT_TRUE(Spawned("effect_27").empty());
  EXPECT_TRUE(Spawned("effect_2").empty());
}

TEST_F(FighterTest, IsKnockedBackOnceBelowHalfEvenWhenABlinkEndsMeanwhile) {
  MoveableUnit& fox = Dummy(Folk(), 10);
  // Exactly half is not yet below half. The single point of damage further down is what crosses
  // the line.
  fox.Damage(kHp / 2);
  EXPECT_NE(fox.GetState(), STUN);

  Folk().BlinkAllUnits(2, 0.3f);
  fox.Damage(1);
  EXPECT_EQ(Spawned("effect_9").size(), 1);
  // The blink is stopped while the knockback is under way. That must neither cut the stun short
  // nor leave the blink's colour on the sprite.
  RunFrames(2);
  Folk().StopBlinkAllunits();
  RunSeconds(0.6);
  EXPECT_EQ(fox.GetState(), STUN);
  // Pushed back by 2, from 10 to 8, which is away from the enemy for a Folk unit.
  EXPECT_FLOAT_EQ(fox.GetPosition().x, 8);
  EXPECT_EQ(fox.GetSpriteRenderer()->color, Color::White());

  RunSeconds(0.2);
  EXPECT_EQ(fox.GetState(), MOVE);
  // Still below half, but the knockback has been used up, so a further hit leaves the unit
  // walking.
  fox.Damage(1);
  EXPECT_EQ(fox.GetState(), MOVE);
}

TEST_F(FighterTest, AFatalHitDoesNotStunAndAFrozenUnitIsNotKnockedBack) {
  MoveableUnit& blot = Dummy(Ink(), 20);
  // One blow passes both the half mark and zero, and death must win over the stun.
  blot.Damage(kHp);
  EXPECT_EQ(blot.GetState(), DIE);

  MoveableUnit& fox = Dummy(Folk(), 10);
  fox.SetMagicState(Unit::UNIT_MAGIC_STATE::FREEZE, 1);
  fox.Damage(kHp / 2 + 1);
  EXPECT_EQ(fox.GetState(), STUN);
  // A plain knockback would be over after 0.8 seconds, as the test above shows. Here the freeze of
  // one second holds the unit in STUN and on its spot.
  EXPECT_EQ(WalkedIn(fox, 0.8), 0);
  EXPECT_EQ(fox.GetState(), STUN);
  ASSERT_TRUE(RunUntilState(fox, MOVE));
  EXPECT_GT(WalkedIn(fox, 0.5), 0);
}

// The pale tint hardly shows on a dark body, so the freeze also cases the unit in ice, once.
TEST_F(FighterTest, AFrozenUnitIsCasedInIceUntilTheFreezeEnds) {
  MoveableUnit& blot = Dummy(Ink(), 20);
  const auto cases = [&] {
    return blot.Owner().GetAllInChildren<InvencibleShieldController>(true).size();
  };
  blot.SetMagicState(Unit::UNIT_MAGIC_STATE::FREEZE, 1);
  // Freezing a unit that is already frozen must not add a second case.
  blot.SetMagicState(Unit::UNIT_MAGIC_STATE::FREEZE, 1);
  RunFrames(1);
  // Counts by component, while the next check goes by name, because the controller type alone does
  // not tell ice from a shield.
  EXPECT_EQ(cases(), 1u);
  EXPECT_TRUE(blot.Owner().FindDescendant("Frost_crust(Clone)"));
  EXPECT_EQ(blot.GetSpriteRenderer()->color, Color::Rgb(0xc8e6ff).WithAlpha(0.9f));
  RunSeconds(1.2);
  EXPECT_EQ(cases(), 0u);
  EXPECT_EQ(blot.GetState(), MOVE);
}

TEST_F(FighterTest, ASlowStretchesTheWholeAttackCycleFivefold) {
  MoveableUnit& blot = Dummy(Ink(), 12);
  Send(Folk(), kFox, 11);
  // Waits for a first hit, then counts frames until the number of hits changes. A full interval
  // comes out only if the call starts before the first hit or just as one has landed, which is
  // where the previous call returns. The cap of 30 seconds keeps the loop from running on if no
  // hit follows.
  const auto secondsBetweenHits = [&] {
    const auto hitCount = [&] { return (kHp - blot.GetHp()) / kPower; };
    EXPECT_TRUE(RunUntil([&] { return hitCount() > 0; }, 30));
    const int first = hitCount();
    double seconds = 0;
    for (; hitCount() == first && seconds < 30; seconds += kFrameSeconds) RunFrames(1);
    return seconds;
  };
  const double plain = secondsBetweenHits();
  Folk().SlowAllUnit(100);
  // This result is thrown away, since the slow sets in during that interval. The next one runs
  // slowed from start to end.
  secondsBetweenHits();
  EXPECT_NEAR(secondsBetweenHits() / plain, 5, 0.3);
}

TEST_F(FighterTest, SplashTakesAdvantageAndCriticalsPerVictimAndStopsOutOfRange) {
  MoveableUnit& front = Dummy(Ink(), 12);
  MoveableUnit& near = Dummy(Ink(), 12.5f);
  MoveableUnit& far = Dummy(Ink(), 13.5f);
  // Matches the attacker's advantage below, so this victim alone takes the bonus.
  near.GetUnitInfo()->type = 6;

  UnitInfoForBattle& stats = *Send(Folk(), kFox, 11).GetUnitInfo();
  stats.splash_range = 1;
  stats.advantage = "6";
  stats.value = "50";
  stats.critical_hit = 100;
  RunSeconds(0.6);
  // With a certain critical the plain victim loses 200, and the 50 percent advantage makes it 300
  // for the other. The third stands 1.5 behind the struck unit, beyond the splash range of 1.
  EXPECT_EQ(front.GetHp(), kHp - 200);
  EXPECT_EQ(near.GetHp(), kHp - 300);
  EXPECT_EQ(far.GetHp(), kHp);
  EXPECT_EQ(Spawned("effect_1").size(), 2);
}

TEST_F(FighterTest, SideWideStatesReachLateComersAndEndWithTheirTime) {
  Ink().SlowAllUnit(6);
  Ink().FreezeAllUnit(4);
  // The unit enters at second 2 and gets what is left of both states, not their full length. It
  // stands until second 4, walks at a fifth of its speed until second 6 and at full speed after
  // that. The three measurements cover seconds 2 to 3.9, 4.2 to 5.2 and 6.2 to 7.2.
  RunSeconds(2);
  MoveableUnit& blot = Send(Ink(), kBlot, 20);
  const auto speed = static_cast<float>(blot.GetUnitInfo()->move_speed);

  EXPECT_EQ(WalkedIn(blot, 1.9), 0);
  RunSeconds(0.3);
  EXPECT_NEAR(WalkedIn(blot, 1), -speed * 0.2f, 0.02);
  RunSeconds(1);
  EXPECT_NEAR(WalkedIn(blot, 1), -speed, 0.05);
}

TEST_F(FighterTest, InvincibilityShieldsUnitsAndTowerAndEndsAFreeze) {
  MoveableUnit& fox = Send(Folk(), kFox, 5);
  Folk().FreezeAllUnit(9);
  // Comes after a freeze of nine seconds, so walking within the next half second proves that the
  // freeze was lifted and not merely outlasted.
  Folk().InvincibleAllUnit(1);
  EXPECT_GT(WalkedIn(fox, 0.5), 0);

  const auto strikeAll = [](bool shielded) {
    // The unit list includes the tower, so it is struck and must carry a shield like the fighter.
    for (const Ref<Unit>& unit : Folk().GetUnitList()) {
      unit->Damage(1);
      EXPECT_EQ(unit->GetHp() == unit->GetMaxHp(), shielded);
      EXPECT_EQ(bool(unit->Owner().FindDescendant("Invencible_shield(Clone)")), shielded);
    }
  };
  strikeAll(true);
  RunSeconds(0.7);
  strikeAll(false);
}

TEST_F(FighterTest, APooledUnitBeginsItsNextLifeAfresh) {
  MoveableUnit& blot = Send(Ink(), kBlot, 20);
  blot.SetMagicState(Unit::UNIT_MAGIC_STATE::FREEZE, 9);
  blot.Damage(kHp * 2);
  EXPECT_EQ(blot.GetHp(), 0);
  // Given to a unit that is already dying. With most of its nine seconds left, it would make the
  // next life immune if it were carried over.
  blot.SetMagicState(Unit::UNIT_MAGIC_STATE::INVINCIBLE, 9);
  RunSeconds(1);

  // The checks below mean something only if the pool hands back the very same object.
  ASSERT_EQ(&Send(Ink(), kBlot, 20), &blot);
  EXPECT_FALSE(blot.Owner().FindDescendant("Frost_crust(Clone)"));
  EXPECT_NEAR(WalkedIn(blot, 1), -blot.GetUnitInfo()->move_speed, 0.05);
  // Ink's units are mirrored, and reuse must not undo that.
  EXPECT_LT(blot.Owner().LocalScale().x, 0);
  blot.Damage(1);
  EXPECT_EQ(blot.GetHp(), kHp - 1);
}

TEST_F(FighterTest, TheHurryUpSparesTheDyingAndReachesNewUnits) {
  MoveableUnit& living = Send(Ink(), kBlot, 20);
  MoveableUnit& dying = Send(Ink(), kBlot, 20);
  dying.Damage(kHp);
  Ink().SetPenaltyHpReduce(0.5f);
  Ink().IncreaseAttackPower(1);

  EXPECT_TRUE(dying.IsDie());
  // The second unit is sent while this list is built, after both changes, so it stands for the
  // late arrivals. An increase of 1 adds the full base power once more, hence the doubling.
  for (const MoveableUnit* unit : {&living, &Send(Ink(), kBlot, 20)}) {
    EXPECT_EQ(unit->GetHp(), kHp / 2);
    EXPECT_EQ(unit->GetUnitInfo()->GetAttackPower(), kPower * 2);
  }
  EXPECT_EQ(Ink().GetTowerUnit()->GetHp(), kTowerHp);
}

TEST_F(FighterTest, TheListIsSortedByTheExactDistance) {
  std::vector<Ref<Unit>> nearestFirst{Ink().GetTowerUnit()};
  // Created farthest first, so creation order cannot pass for sorting. The gaps of 0.04 matter
  // too: rounded to tenths, 15.04 and 15.0 would tie. The tower comes last.
  for (const float x : {15.12f, 15.08f, 15.04f, 15.0f}) {
    nearestFirst.insert(nearestFirst.begin(), Dummy(Ink(), x));
  }
  EXPECT_EQ(Ink().GetUnitList(), nearestFirst);
  EXPECT_EQ(Ink().GetClosestUnit(), nearestFirst.front());
}

TEST_F(FighterTest, APooledUnitSortsOnItsLaneAsANewOneWould) {
  std::vector<std::pair<int, int>> abovePlace;
  for (int life = 0; life < 4; ++life) {
    MoveableUnit& blot = Send(Ink(), kBlot, 20);
    const int place = blot.GetSortingMinDepth();
    // The lane's depth differs from life to life, so the orders are compared relative to it.
    abovePlace.emplace_back(blot.GetSpriteRenderer()->sortingOrder - place,
                            blot.GetSpriteSortingOrder() - place);
    Ink().ReleaseUnit(blot);
    RunFrames(2);
  }
  EXPECT_THAT(abovePlace, Each(abovePlace.front()));
}

// Whatever lane a unit takes, its depth is ten above the last on that lane, up to the limit.
TEST_F(FighterTest, ALanesDepthStartsAgainAtZeroPastItsLimit) {
  // 32756 still gives 32766, while 32757 would give 32767 and starts again at 0.
  for (const auto [last, depth] : {std::pair{32750, 32760}, {32756, 32766}, {32757, 0}}) {
    // All lanes get the same value, so the result does not depend on which one the unit takes.
    UnitManager::rangersLayerOrder() = {last, last, last};
    EXPECT_EQ(Send(Ink(), kBlot, 20).GetSortingMinDepth(), depth) << last;
  }
}

TEST_F(FighterTest, OnlyThePlayersMastersCarryAnAuraInAStage) {
  // Both sides get the high level before anything is sent, so the side alone decides who carries
  // an aura.
  for (UnitManager* side : {&Folk(), &Ink()}) side->GetUnitInfoList().at(kFox)->currentLevel_ = 999;
  EXPECT_FALSE(Send(Ink(), kFox, 20).Owner().GetInChildren<MasterUnitEffect>());

  MoveableUnit& master = Send(Folk(), kFox, 5);
  const auto aura = master.Owner().GetInChildren<MasterUnitEffect>();
  RunSeconds(1);
  EXPECT_NEAR(aura->Owner().Position().x, master.GetPosition().x, 0.01);

  master.Damage(kHp);
  RunSeconds(1);
  // The aura must have left the dead unit, or the pooled body would bring it into its next life.
  EXPECT_FALSE(aura->Owner().IsActive());
  EXPECT_FALSE(aura->Owner().IsWithin(master.Owner()));
}

TEST_F(FighterTest, InAFriendBattleTheOpponentsMastersCarryAnAuraToo) {
  Ink().GetUnitInfoList().at(kFox)->currentLevel_ = 999;
  BattleDataController::Instance().GetBattleSettingData()->SetBattleType(
      Define::BattleType::FRIEND_BATTLE);
  EXPECT_TRUE(Send(Ink(), kFox, 20).Owner().GetInChildren<MasterUnitEffect>());
}

using ExhibitionTest = EngineTest;

// Loads the unit templates from the resources without an arena, so a new figure is covered as soon
// as its file is there. Towers are skipped. The figures start in idle, so idle is shown last, to
// prove that they return to it from another animation.
TEST_F(ExhibitionTest, EveryFigurePlaysEveryAnimationOnTheSpot) {
  using enum AnimationController::AnimationCharacter;
  std::vector<Ref<Unit>> units;
  for (const std::string& path : ListResources("AB/Prefab/Units", ".xml")) {
    const auto unit = Instantiate(Resources().LoadTemplate(path))->Get<Unit>();
    if (unit->isTower()) continue;
    unit->SetExhibitionUnit(true, idle);
    units.push_back(unit);
  }
  ASSERT_FALSE(units.empty());

  const std::vector<std::pair<AnimationController::AnimationCharacter, std::string>> shows{
      {run, "run"}, {attack, "attack"}, {death, "hurt"}, {idle, "idle"}};
  for (const auto& [animation, state] : shows) {
    for (const auto& unit : units) unit->unitController_->SelectAnimation(animation);
    RunSeconds(0.45);
    for (const auto& unit : units) {
      SCOPED_TRACE(unit->unitId);
      EXPECT_EQ(unit->unitController_->Get<Animator>()->State(), state);
      // The animation must not shift the figure itself, which nothing would move back in an
      // exhibition.
      EXPECT_EQ(unit->Owner().FindDescendant("mover")->Position(), Vec3(0));
    }
  }
}

}  // namespace
