// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/missiles/missile.h"

#include "battle/units/arena_test.h"
#include "platform/engine/game_time.h"
#include "platform/render/sprite_renderer.h"

namespace {

// Ids of units in the catalogue. In the tests below the squirrel's missile is "missile_1" and the
// cat's is "missile_23".
constexpr int kSquirrel = 4;
constexpr int kCat = 19;

using MissileTest = ArenaTest;

TEST_F(MissileTest, EveryShootersMissilesFlyAndShareItsPower) {
  // Shooter and the damage of its whole volley. Power shared out in whole numbers can lose a
  // remainder: three shares of 100 are 33 each and make 99.
  const std::vector<std::pair<int, int>> damages{
      {4, 100},     {5, 100},     {9, 100},     {13, 100},    {19, 100},   {29, 100},
      {10004, 100}, {10009, 100}, {10010, 100}, {10014, 100}, {20005, 99}, {20006, 100}};
  std::vector<int> ids;
  for (const auto& [id, damage] : damages) ids.push_back(id);
  OpenArena(ids);
  MoveableUnit& target = Dummy(Folk(), 10);

  for (const auto& [id, damage] : damages) {
    SCOPED_TRACE(id);
    // Full health again for each shooter, so that every volley is measured by itself.
    target.SetHp(kHp, 0);
    MoveableUnit& shooter = Send(Ink(), id, 14);
    const std::string name = "missile_" + std::to_string(shooter.missileId);
    ASSERT_TRUE(RunUntil([&] { return !Spawned(name).empty(); }));
    EXPECT_EQ(target.GetHp(), kHp);
    // An enemy shoots to the left, so its missile is mirrored.
    EXPECT_LT(Spawned(name).front()->LocalScale().x, 0);

    // Long enough for the whole volley to land, yet too short for a second one to add its damage.
    RunSeconds(1.2);
    EXPECT_EQ(target.GetHp(), kHp - damage);
    EXPECT_TRUE(Spawned(name).empty());
    // Otherwise this shooter would go on firing at the target during the next one's turn.
    Ink().ReleaseUnit(shooter);
  }
}

TEST_F(MissileTest, ALobRisesFollowsItsTargetAndSplashes) {
  OpenArena({kSquirrel});
  MoveableUnit& target = Dummy(Ink(), 14);
  MoveableUnit& behind = Dummy(Ink(), 15.5f);
  MoveableUnit& safe = Dummy(Ink(), 16.5f);
  Send(Folk(), kSquirrel, 10).GetUnitInfo()->splash_range = 1;
  ASSERT_TRUE(RunUntil([] { return !Spawned("missile_1").empty(); }));

  const Ref<SceneObject> acorn = Spawned("missile_1").front();
  const float launchHeight = acorn->Position().y;
  // Moves the target while the acorn is in the air. At 15 a splash of 1 reaches the unit at 15.5
  // but not the one at 16.5; an acorn that landed at 14 would have missed both.
  target.Owner().SetPosition(Vec2(15, target.GetPosition().y));
  RunSeconds(0.25);
  EXPECT_GT(acorn->Position().y, launchHeight + 0.5f);

  RunSeconds(0.6);
  EXPECT_EQ(target.GetHp(), kHp - kPower);
  EXPECT_EQ(behind.GetHp(), kHp - kPower);
  EXPECT_EQ(safe.GetHp(), kHp);
}

TEST_F(MissileTest, NothingFliesAtATargetThatHasLeftTheRange) {
  OpenArena({kSquirrel});
  MoveableUnit& target = Dummy(Ink(), 14);
  // The attack has begun but nothing has been thrown yet, so moving the target now tests the range
  // at the moment of the throw.
  ASSERT_TRUE(RunUntilState(Send(Folk(), kSquirrel, 10), Unit::UNIT_LOGIC_STATE::ATTACK));
  target.Owner().SetPosition(Vec2(16, target.GetPosition().y));
  RunSeconds(1.5);
  EXPECT_EQ(target.GetHp(), kHp);
}

TEST_F(MissileTest, TheCandleFlamesTakeTurnsInColour) {
  OpenArena({kCat});
  Dummy(Ink(), 15);
  Send(Folk(), kCat, 10);
  // Waits until both flames are out together, since their colours are compared in the order the
  // pool holds them.
  ASSERT_TRUE(RunUntil([] { return Spawned("missile_23").size() == 2; }));

  const auto flames = Spawned("missile_23");
  EXPECT_EQ(flames[0]->GetInChildren<SpriteRenderer>()->color, Color::Rgb(0x00ff00));
  EXPECT_EQ(flames[1]->GetInChildren<SpriteRenderer>()->color, Color::Rgb(0xff97de));
}

TEST_F(MissileTest, AMeteorSparesTheTower) {
  OpenArena();
  // The guard stands 1 in front of the tower, so the meteor comes down close to both and only the
  // guard may lose health.
  MoveableUnit& guard = Dummy(Ink(), Ink().GetTowerUnit()->GetPosition().x - 1);
  Missile::Spawn(3, {2, 18, 0}, "Units2", 1)
      ->InitMissile(nullptr, Missile::kNoShooter, Folk(), 70, 1, true, "", 1, 3, 2, -1);
  RunSeconds(1.2);
  EXPECT_EQ(guard.GetHp(), kHp - 70);
  EXPECT_EQ(Ink().GetTowerUnit()->GetHp(), kTowerHp);
}

// An acorn's flight lasts its time for each attack range between it and its target.
TEST_F(MissileTest, AFlightLastsAsLongAgainAtTwiceTheRange) {
  OpenArena({kSquirrel});
  std::vector<double> flights;
  for (const float gap : {3.0f, 6.0f}) {
    MoveableUnit& target = Dummy(Ink(), 10 + gap);
    // Starts at the target's own height, without a shooter, so that only the gap differs between
    // the two flights: about 0.7 seconds for 3 and 1.4 for 6.
    Missile::Spawn(1, {10, target.GetPosition().y, 0}, "Units2", 1)
        ->InitMissile(nullptr, Missile::kNoShooter, Folk(), 70, 1, true, "", 1, 3, 0, -1);
    const double launch = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return target.GetHp() < kHp; }));
    flights.push_back(Time::Now() - launch);
    // Clears the nearer target away, so that the second flight has only the one at 16 to hit.
    Ink().ReleaseUnit(target);
  }
  EXPECT_NEAR(flights[1], 2 * flights[0], 0.05);
  EXPECT_NEAR(flights[0], 0.7, 0.05);
}

}  // namespace
