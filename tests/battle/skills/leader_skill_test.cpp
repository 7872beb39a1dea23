// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/sides/player_controller.h"
#include "battle/skills/cinematic_dialog_controller.h"
#include "battle/skills/skill_test.h"
#include "framework/catalogue/skill_masters.h"
#include "framework/core/time_scale_controller.h"
#include "platform/engine/template.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_texture.h"

namespace {

constexpr int kLowerCosts = 5;
constexpr int kHero = 17;
constexpr int kLightning = 18;

class LeaderSkillTest : public SkillTest {
 protected:
  // At the skill's highest value.
  static const LeaderSkillInfo& Cast(UnitManager& side, int skillId) {
    // The skill is fired directly, without a cut-in, by a stand-alone leader of whom only the
    // skill id is set. The returned row is the catalogue's own, from which tests take the duration
    // and the value.
    const auto leader = std::make_shared<UnitInfoForBattle>(UnitInfo{.leader_skill_id = skillId});
    LeaderSkillController::Instance().ActiveSkill(side, leader);
    return *LeaderSkillMaster::GetLeaderSkillInfo(skillId);
  }

  // The tests divide a changed stat by its base, so no base may be 0. The whole-number stats get
  // 1000 so that a percentage is not lost in rounding: at 1000, the tolerance of 0.002 is two
  // points.
  static UnitInfoForBattle& GiveEveryStat(Unit& unit) {
    UnitInfoForBattle& stats = *unit.GetUnitInfo();
    stats.type = 4;
    stats.currentLvAtk = stats.currentSigen = stats.drop_sigen = stats.critical_hit = 1000;
    stats.attack_range = stats.move_speed = stats.cool_time = 1;
    stats.stun_time = stats.falldown_distance = stats.splash_range = 1;
    return stats;
  }

  void TapLeaderSkill() {
    // The button needs a moment to notice that the skill is charged, hence the short wait before
    // the tap.
    PlayerController::Instance().ClearLeaderSkillCooltime();
    Play("wait 0.1\ntap LeaderSkillButton");
  }
};

using Stats = UnitInfoForBattle;

// A stat skill, the team that it changes and in which direction.
struct StatCase {
  int id;
  // Seen from the caster: true for the caster's own team, false for its opponents.
  bool onOwnTeam;
  // The row's value is compared as a positive percentage, so the direction has to come from here:
  // -1 for a stat that is lowered, such as a cool time.
  int sign;
  // Holds a pointer to a getter and widens its result to double, so that whole-number and
  // fractional stats fit in one table.
  std::function<double(const Stats&)> stat;
};

const std::vector<StatCase> kStatSkills{
    {1, true, 1, &Stats::GetAttackPower},    {2, true, 1, &Stats::GetAttackRange},
    {3, true, 1, &Stats::GetMoveSpeed},      {4, true, -1, &Stats::GetCoolTime},
    {5, true, -1, &Stats::GetSigen},         {6, false, 1, &Stats::GetDropSigen},
    {7, true, -1, &Stats::GetStunTime},      {8, false, -1, &Stats::GetFalldownDistance},
    {9, true, 1, &Stats::GetSplashRange},    {10, true, 1, &Stats::GetCriticalHit},
    {11, false, -1, &Stats::GetAttackPower}, {12, false, -1, &Stats::GetAttackRange},
    {13, false, -1, &Stats::GetMoveSpeed},   {14, false, 1, &Stats::GetStunTime},
    {15, false, -1, &Stats::GetSplashRange}, {16, false, -1, &Stats::GetCriticalHit}};

TEST_F(LeaderSkillTest, EachStatSkillChangesItsStatOnTheRightSideForItsTime) {
  EnterBattle();
  const Stats& folk = GiveEveryStat(Stand(Players(), 1));
  const Stats& ink = GiveEveryStat(Stand(Enemies(), 1));
  // Battle time runs 20 times as fast, so the durations below are divided by 20.
  TimeScaleController::AddTimeScale(TimeScaleController::kBattleSpeed, 20);

  for (const bool byPlayer : {true, false}) {
    for (const StatCase& skill : kStatSkills) {
      SCOPED_TRACE(testing::Message() << "skill " << skill.id << ", by the player " << byPlayer);
      // The player's unit is touched when the player casts on its own team, or when the enemy
      // casts on its opponents. For skill 11 cast by the enemy both sides of the comparison are
      // false, so it is the player's unit.
      const Stats& touched = byPlayer == skill.onOwnTeam ? folk : ink;
      const Stats& spared = byPlayer == skill.onOwnTeam ? ink : folk;
      const double base = skill.stat(touched);
      const LeaderSkillInfo& row = Cast(byPlayer ? Players() : Enemies(), skill.id);
      // Stops one battle second before the end. For a skill of 12 s that is 0.55 s, and the 0.1 s
      // run later adds two battle seconds, which reaches 13 and is past the end.
      RunSeconds((row.activeTime_ - 1) / 20);
      // A value of 50 with sign -1 has to give a ratio of 0.5.
      EXPECT_NEAR(skill.stat(touched) / base, 1 + skill.sign * row.maxValuse_ / 100, 0.002);
      EXPECT_EQ(skill.stat(spared), base);
      RunSeconds(0.1);
      // The stat has to return exactly to its base, since the same two units serve for the next
      // skill.
      EXPECT_EQ(skill.stat(touched), base);
    }
  }
}

TEST_F(LeaderSkillTest, TheCutInHoldsTheBattleAndItsBackgroundLastsAsLongAsTheSkill) {
  EnterBattle();
  const MoveableUnit& fox = Stand(Players(), 2);
  TapLeaderSkill();
  // The cut-in is still running after one second: battle time stands and no buff has been given
  // yet. By the next second it is over, time runs and the buff is there.
  RunSeconds(1);
  EXPECT_EQ(TimeScaleController::GetTimeScale(), 0);
  EXPECT_EQ(fox.GetUnitInfo()->attackPowerBuff, 0);
  EXPECT_TRUE(Scene::Find("Character")->Get<UITexture>()->picture);

  RunSeconds(1);
  EXPECT_EQ(TimeScaleController::GetTimeScale(), 1);
  EXPECT_GT(fox.GetUnitInfo()->attackPowerBuff, 0);
  // Joins after the cast, and still has to get both the buff and its icon.
  const MoveableUnit& latecomer = Stand(Players(), 1);
  EXPECT_GT(latecomer.GetUnitInfo()->attackPowerBuff, 0);
  EXPECT_TRUE(latecomer.Owner().FindDescendant("iconStat(Clone)"));

  // The background has to follow the camera, so after the view changes its left and top edges are
  // compared with the new view.
  Camera::Main()->orthographicSize = 4;
  RunFrames(2);
  const Rect tint = Scene::FindFirst<CinematicController>()
                        ->Owner()
                        .GetInChildren<SpriteRenderer>()
                        ->WorldBounds();
  EXPECT_NEAR(tint.x, Camera::Main()->View().x, 0.01);
  EXPECT_NEAR(tint.Top(), Camera::Main()->View().Top(), 0.01);

  // Long enough for the skill to run out, which takes the background and the units' icons with it.
  RunSeconds(13);
  EXPECT_FALSE(Scene::FindFirst<CinematicController>());
  EXPECT_FALSE(Scene::Find("iconStat(Clone)"));
}

TEST_F(LeaderSkillTest, TwoCutInsOfOneFrameEndOnceEachByOneTapOrByTheirClips) {
  EnterBattle();
  for (const bool tap : {true, false}) {
    SCOPED_TRACE(tap ? "tapped" : "left alone");
    // Counts the calls of both dialogs, which capture it by reference, so it has to outlive them.
    int fired = 0;
    // No frame runs between the two, so both cut-ins start in the same one.
    for (const auto side : {CinematicController::Side::LEFT, CinematicController::Side::RIGHT}) {
      Instantiate(PrefabManager::Instance().GetGeneralPrefab("Cinematic_dialog_common"),
                  Scene::FindByTag("uiRoot"))
          ->Get<CinematicDialogController>()
          ->InitReferences(
              LeaderSkillController::AnimationType::ACTIVE_ONLY, [&] { ++fired; }, side,
              *LeaderSkillMaster::GetLeaderSkillInfo(kLightning));
    }
    // The single tap has to close both dialogs. In the other pass nothing is tapped, and two
    // seconds are enough for the clips to end.
    Play(tap ? "wait 0.3\ntap 300,300\nwait 0.1" : "wait 2");
    EXPECT_FALSE(Scene::FindFirst<CinematicDialogController>());
    EXPECT_FALSE(Scene::Find("PauseAnimationPanel(Clone)"));
    // Both dialogs have to let go of the time scale, or the battle would stay held.
    EXPECT_EQ(TimeScaleController::GetTimeScale(), 1);
    // The extra time would reveal a callback that came a second time.
    RunSeconds(2);
    EXPECT_EQ(fired, 2);
  }
}

TEST_F(LeaderSkillTest, LoweredCostsShowOnTheButtonsWhileTheyLast) {
  EnterBattle();
  const int cost = Players().GetUnitInfoList().at(kFox)->GetSigen();
  const MoveableUnit& fox = Stand(Players(), 1);
  Cast(Players(), kLowerCosts);
  const Ref<SceneObject> price = Scene::Find("Slot0/priceEffect(Clone)");
  // Half the cost is taken off with whole-number division, so an odd cost rounds up: 45 becomes 45
  // - 22 = 23.
  EXPECT_EQ(price->Get<UILabel>()->VisibleText(), std::to_string(cost - cost / 2));
  EXPECT_FALSE(Scene::Find("Slot0/Label"));
  RunSeconds(12.1);
  // The reference turns false once its object is destroyed, so this checks that the lowered price
  // is gone and the usual label is back.
  EXPECT_FALSE(price);
  EXPECT_TRUE(Scene::Find("Slot0/Label"));
  // The units keep the skill's icon.
  EXPECT_TRUE(fox.Owner().FindDescendant("iconStat(Clone)"));
}

TEST_F(LeaderSkillTest, BothSidesLightningStrikesTheOtherAndTheTowerCountsForAShare) {
  EnterBattle();
  // 10 units of lane take 5 strikes, and 4 take 2.
  const MoveableUnit& front = Stand(Enemies(), 8);
  const MoveableUnit& rear = Stand(Enemies(), 3);
  const MoveableUnit& fox = Stand(Players(), 2);
  RunSeconds(1.1);
  // The damage of the whole skill, which its strikes divide among themselves.
  const int total = static_cast<int>(Cast(Players(), kLightning).maxValuse_);
  Cast(Enemies(), kLightning);
  RunSeconds(2.1);
  // Five strikes share the total, and each is divided by three targets: two units and the tower.
  // The order of the whole-number divisions matters: 100 gives 20 a strike, 6 a target and 30 in
  // all.
  EXPECT_EQ(kHp - front.GetHp(), total / 5 / 3 * 5);
  EXPECT_EQ(rear.GetHp(), front.GetHp());
  // Two strikes on two targets, the unit and its tower: 100 gives 50 a strike, 25 a target and 50
  // in all.
  EXPECT_EQ(kHp - fox.GetHp(), total / 2);
  // The tower takes up a share of each strike but loses no HP by it.
  EXPECT_EQ(Enemies().GetTowerUnit()->GetHp(), waves_.enemyTowerMaxHP_);
  EXPECT_FALSE(Scene::Find("lightningSkill(Clone)"));
}

TEST_F(LeaderSkillTest, TheHeroFacesAndStrikesTheCastersOpponentsOnce) {
  EnterBattle();
  for (UnitManager* caster : {&Players(), &Enemies()}) {
    // Each pass stands up its own two units, so both start from full HP even though those of the
    // first pass are still on the field.
    const MoveableUnit& ally = Stand(*caster, 2);
    const MoveableUnit& victim = Stand(caster->Opponents(), 2);
    Cast(*caster, kHero);
    Play("until object Hero(Clone)\nwait 0.1");
    // The figure is mirrored for the enemy, so that it faces the player's side.
    EXPECT_EQ(Scene::Find("Hero(Clone)")->LocalScale().x, caster->IsPlayerSide() ? 1 : -1);
    Play("wait 1.7");
    // The beam has to reach as far as the tower of the side under attack.
    EXPECT_NEAR(Scene::Find("laserEnd")->Position().x,
                caster->Opponents().GetTowerUnit()->GetPosition().x, 0.01);
    Play("until not object Hero(Clone)");
    // Exactly half the HP is gone, so the victim was struck once, although the beam lasts for a
    // while.
    EXPECT_EQ(victim.GetHp(), kHp / 2);
    EXPECT_EQ(ally.GetHp(), kHp);
  }
}

// The opponent of a friend battle, played by its AI. Its leader takes each skill in turn, and the
// AI casts it once it is charged. The opponent's units are too dear to be sent.
class OpponentSkillTest : public LeaderSkillTest {
 protected:
  // More than the opponent can gather, so its AI sends no units and the field holds just those
  // that the test stands there.
  static constexpr int kUnaffordable = 1000000;

  OpponentSkillTest() {
    status_.tower_hp = kHp;
    BattleSettingData& setUp = PrepareBattle(Define::BattleType::FRIEND_BATTLE);
    setUp.SetFriendBattleUnitDataList(TeamOf({kFox, 2, 3}, 40));
    setUp.SetFriendBattleLeaderSlotindex(0);
    setUp.SetFriendBattleUserStatus(status_);
    LoadBattleScene();
    // The costs are changed only once the scene is loaded, because the enemy side's stats are read
    // from the running battle.
    for (const auto& [unitId, stats] : Enemies().GetUnitInfoList()) {
      stats->currentSigen = kUnaffordable;
    }
    TimeScaleController::AddTimeScale(TimeScaleController::kBattleSpeed, 20);
  }

  static UnitInfoForBattle& Leader() { return *Enemies().GetUnitInfoList().at(kFox); }

  // The row at the opponent's leader's level.
  static LeaderSkillInfo Choose(int skillId) {
    // The skill is swapped on the living leader, so the AI's next cast uses it.
    Leader().leader_skill_id = skillId;
    // A copy, so that setting the level does not change the catalogue's row for later lookups.
    LeaderSkillInfo row = *LeaderSkillMaster::GetLeaderSkillInfo(skillId);
    row.SetLevel(Leader().GetLevel(), Leader());
    return row;
  }

  // Until the AI's cut-in shows, and whether it comes from the opponent's side.
  bool CutInFromTheRight(const std::string& name) {
    // False if no cut-in comes within 5 s and also if it is not mirrored, so one assertion covers
    // both the cast and its side.
    if (!RunUntil([&] { return static_cast<bool>(Scene::Find(name)); }, 5)) return false;
    return Scene::Find(name)->LocalScale().x < 0;
  }
};

TEST_F(OpponentSkillTest, TheAICastsEachStatSkillOnTheRightSideForItsTime) {
  const Stats& folk = GiveEveryStat(Stand(Players(), 3));
  const Stats& ink = GiveEveryStat(Stand(Enemies(), 3));
  for (const StatCase& skill : kStatSkills) {
    SCOPED_TRACE(testing::Message() << "skill " << skill.id);
    // The opponent is the only caster here, so its own team is the enemy unit.
    const Stats& touched = skill.onOwnTeam ? ink : folk;
    const Stats& spared = skill.onOwnTeam ? folk : ink;
    const double base = skill.stat(touched);
    const LeaderSkillInfo row = Choose(skill.id);
    ASSERT_TRUE(CutInFromTheRight("Cinematic_dialog_common(Clone)"));
    // The moment of the effect depends on the AI and the cut-in, so the test waits for the change
    // and does not count seconds.
    ASSERT_TRUE(RunUntil([&] { return skill.stat(touched) != base; }, 5));
    EXPECT_NEAR(skill.stat(touched) / base, 1 + skill.sign * row.GetCurrentValue() / 100, 0.002);
    EXPECT_EQ(skill.stat(spared), base);
    // The effect may last its battle time at 20 times the speed, plus 0.1 s. Waiting for the exact
    // base also leaves the units clean for the next skill.
    EXPECT_TRUE(RunUntil([&] { return skill.stat(touched) == base; }, row.activeTime_ / 20 + 0.1));
  }
}

TEST_F(OpponentSkillTest, TheAIsHeroAndLightningStrikeThePlayersSide) {
  const MoveableUnit& fox = Stand(Players(), 3);
  const MoveableUnit& own = Stand(Enemies(), 3);

  const LeaderSkillInfo hero = Choose(kHero);
  // The hero has a cut-in of its own, under another name than the one of the stat skills and the
  // lightning.
  ASSERT_TRUE(CutInFromTheRight("Cinematic_dialog_action_vorde(Clone)"));
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scene::Find("Hero(Clone)")); }, 5));
  EXPECT_EQ(Scene::Find("Hero(Clone)")->LocalScale().x, -1);
  ASSERT_TRUE(RunUntil([] { return !Scene::Find("Hero(Clone)"); }, 5));
  // The value is a percentage of full HP, cut to a whole number: a value of 30 takes 30 of every
  // 100 points, here at the leader's level and not at the highest.
  EXPECT_EQ(kHp - fox.GetHp(), static_cast<int>(hero.GetCurrentValue() / 100 * kHp));
  EXPECT_EQ(own.GetHp(), kHp);

  // The same unit takes the lightning next, so its loss is measured from what the hero left.
  const int afterHero = fox.GetHp();
  Choose(kLightning);
  ASSERT_TRUE(CutInFromTheRight("Cinematic_dialog_common(Clone)"));
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scene::Find("lightningSkill(Clone)")); }, 5));
  // The bolt found first is on the player's side of the unit, so the lightning does not run
  // towards the caster's own team.
  EXPECT_LT(Scene::Find("lightningSkill(Clone)")->Position().x, fox.GetPosition().x);
  ASSERT_TRUE(RunUntil([] { return !Scene::Find("lightningSkill(Clone)"); }, 5));
  EXPECT_LT(fox.GetHp(), afterHero);
  EXPECT_EQ(own.GetHp(), kHp);
  EXPECT_EQ(Players().GetTowerUnit()->GetHp(), Players().GetTowerUnit()->GetMaxHp());
}

}  // namespace
