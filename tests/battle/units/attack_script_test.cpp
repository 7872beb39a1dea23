// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/attack_scripts/tween_animation_controller.h"
#include "battle/units/arena_test.h"
#include "platform/render/sprite_renderer.h"

namespace {

using enum Unit::UNIT_LOGIC_STATE;

// How the part travels, which picks the checks: kArc must also rise, kStretch is measured by its
// drawn edge, kCloud must leave no sprite behind, and kNothing is not measured at the hit.
enum class Move { kNothing, kLevel, kArc, kStretch, kCloud };

struct Script {
  std::string name;
  int unitId;
  std::string part;  // what it moves
  Move move;
  // Distance left to the target along the unit's facing; a negative one lies beyond it. With the
  // target at 12, -0.2 means 12.2 for a player's unit and 11.8 for an enemy. Not read for kNothing
  // and kStretch.
  float shortOfTarget;  // at the hit
};

// The name is both the type expected on the unit and the suffix of the test, so it has to be
// unique and a valid identifier.
const std::vector<Script> kScripts{
    {"TweenAnimationController", 10007, "mover", Move::kNothing, 0},
    {"TweenForwardAnimationController", 3, "mover", Move::kLevel, 1.2f},
    {"TweenSnoumanController", 14, "mover", Move::kLevel, 1.4f},
    {"TweenOtonaSollinaController", 15, "mover", Move::kArc, 1.2f},
    {"TweenNekoNinjaController", 17, "mover", Move::kArc, 1.2f},
    {"TweenActionVordeRukatoController", 26, "mover", Move::kArc, 0},
    {"TweenYaseiDabutoController", 22, "mover", Move::kArc, 0},
    {"TweenCurveAttackController", 11, "mover", Move::kArc, 1.2f},
    {"TweenActionPellenoController", 21, "mover", Move::kArc, 1.2f},
    {"TweenRukatoUchuuController", 28, "mover", Move::kArc, 1.2f},
    {"TweenMissileAnimationController", 10011, "shot", Move::kLevel, 0.7f},
    {"TweenMissileDownController", 10006, "shot", Move::kLevel, 0.3f},
    {"TweenKyoujinMissileController", 20, "shot", Move::kLevel, -0.2f},
    {"TweenChuuseiShikiController", 16, "shot", Move::kLevel, 0},
    {"TweenKinopaController", 10005, "shot", Move::kLevel, 0.4f},
    {"TweenMoruviController", 23, "shot", Move::kArc, 0},
    {"TweenAnimationKaeruController", 12, "shot", Move::kStretch, 0},
    {"TweenBouinRukatoController", 24, "shot", Move::kStretch, 0},
    {"TweenUchuuBrotherController", 18, "shot", Move::kStretch, 0},
    {"TweenUchuuRoboController", 25, "shot", Move::kStretch, 0},
    {"TweenRyuuController", 30, "shot", Move::kCloud, 0}};

// Runs the shipped unit of each script on both sides, as a friend battle does.
class AttackScriptTest : public ArenaTest, public ::testing::WithParamInterface<Script> {
 protected:
  static constexpr float kTargetX = 12;
  // Seconds into the attack at which it is disturbed. It has to come before the hit of every
  // script, as the target must still have all its health afterwards.
  static constexpr double kMidway = 0.3;

  void SetUp() override { OpenArena({GetParam().unitId}); }

  // Places the target before the attacker, since Dummy lets time pass in which the attacker would
  // already strike.
  void BeginAttack(UnitManager& side) {
    target_ = Dummy(side.Opponents(), kTargetX);
    const float facing = side.IsPlayerSide() ? 1 : -1;
    const auto reach =
        static_cast<float>(side.GetUnitInfoList().at(GetParam().unitId)->attack_range);
    // Just inside the range, so the unit need not walk up first. A reach of 3 puts a player's unit
    // at 9.05 and an enemy at 14.95.
    unit_ = Send(side, GetParam().unitId, kTargetX - facing * (reach - 0.05f));
    part_ = unit_->Owner().FindDescendant(GetParam().part);
    // Taken before any frame runs, while the part is still at rest; ExpectPutBack and the arc's
    // height are measured from it.
    rest_ = part_->LocalPosition();
    ASSERT_TRUE(RunUntilState(*unit_, ATTACK));
  }

  void ClearField() {
    // A unit killed by the test may already have been released and be inactive, and must not be
    // released twice.
    for (const auto& unit : {unit_, target_}) {
      if (unit->Owner().IsActive()) unit->GetTeamManager()->ReleaseUnit(unit);
    }
  }

  // The direction makes both sides alike: 10.8 facing right and 13.2 facing left both give 1.2.
  float ShortOfTarget(float x) const {
    return (kTargetX - x) * static_cast<float>(unit_->direction);
  }

  void ExpectAtTarget() const {
    if (GetParam().move == Move::kStretch) {
      const Rect drawn = part_->GetInChildren<SpriteRenderer>()->WorldBounds();
      // A stretched part reaches the target with its front edge, the right one or the left one by
      // facing, while its own position says little; the drawn bounds get a wider tolerance.
      EXPECT_NEAR(ShortOfTarget(unit_->direction > 0 ? drawn.Right() : drawn.x), 0, 0.8);
    } else if (GetParam().move != Move::kNothing) {
      EXPECT_NEAR(ShortOfTarget(part_->Position().x), GetParam().shortOfTarget, 0.15);
    }
  }

  void ExpectPutBack() const {
    if (GetParam().move == Move::kCloud) {
      EXPECT_FALSE(part_->GetInChildren<SpriteRenderer>());
      return;
    }
    EXPECT_NEAR(part_->LocalPosition().x, rest_.x, 0.01);
    EXPECT_NEAR(part_->LocalPosition().y, rest_.y, 0.01);
  }

  // Follows an attack that has begun to its end, sampling the part's height on every poll, as the
  // peak may fall before or after the hit. ExpectAtTarget has to come right after the first wait,
  // while the part is still where it struck.
  void CheckWholeAttack() {
    float top = rest_.y;
    const auto watch = [&] { top = std::max(top, part_->LocalPosition().y); };
    ASSERT_TRUE(RunUntil([&] { return watch(), target_->GetHp() < kHp; }));
    ExpectAtTarget();
    ASSERT_TRUE(RunUntil([&] { return watch(), unit_->GetState() == IDLE; }));
    RunFrames(2);

    // Compared only once the unit is idle again, so a second hit on the way would show as 800
    // instead of 900.
    EXPECT_EQ(target_->GetHp(), kHp - kPower);
    if (GetParam().move == Move::kArc) EXPECT_GT(top, rest_.y + 0.3f);
    ExpectPutBack();
  }

  Ref<MoveableUnit> unit_;
  Ref<MoveableUnit> target_;
  Ref<SceneObject> part_;
  Vec3 rest_{0};
};

TEST_P(AttackScriptTest, ReachesTheTargetHitsOnceAndComesBack) {
  for (UnitManager* side : {&Folk(), &Ink()}) {
    BeginAttack(*side);
    EXPECT_EQ(unit_->unitController_->Get<TweenAnimationController>()->TypeName(), GetParam().name);
    CheckWholeAttack();
    ClearField();
  }
}

TEST_P(AttackScriptTest, AStunOrADeathBreaksItOffAndAFreezeOnlyDelaysIt) {
  // 501 of 1000 leaves 499, just under half, for the stun; 1000 kills outright. Either way the
  // part must be back 0.4 seconds later and the target unhurt.
  for (const int damage : {kHp / 2 + 1, kHp}) {
    BeginAttack(Folk());
    RunSeconds(kMidway);
    unit_->Damage(damage);
    RunSeconds(0.4);
    ExpectPutBack();
    EXPECT_EQ(target_->GetHp(), kHp);
    ClearField();
  }

  BeginAttack(Folk());
  RunSeconds(kMidway);
  Folk().FreezeAllUnit(2);
  // Still within the 2 seconds of the freeze, so nothing may have landed. CheckWholeAttack then
  // sees the same attack through to its single hit.
  RunSeconds(1.9);
  EXPECT_EQ(target_->GetHp(), kHp);
  CheckWholeAttack();
}

INSTANTIATE_TEST_SUITE_P(Shipped, AttackScriptTest, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return info.param.name; });

}  // namespace
