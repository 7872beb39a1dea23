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
    const auto leader = std::make_shared<UnitInfoForBattle>(UnitInfo{.leader_skill_id = skillId});
    LeaderSkillController::Instance().ActiveSkill(side, leader);
    return *LeaderSkillMaster::GetLeaderSkillInfo(skillId);
  }

  static UnitInfoForBattle& GiveEveryStat(Unit& unit) {
    UnitInfoForBattle& stats = *unit.GetUnitInfo();
    stats.type = 4;
    stats.currentLvAtk = stats.currentSigen = stats.drop_sigen = stats.critical_hit = 1000;
    stats.attack_range = stats.move_speed = stats.cool_time = 1;
    stats.stun_time = stats.falldown_distance = stats.splash_range = 1;
    return stats;
  }

  void TapLeaderSkill() {
    PlayerController::Instance().ClearLeaderSkillCooltime();
    Play("wait 0.1\ntap LeaderSkillButton");
  }
};

TEST_F(LeaderSkillTest, EachStatSkillChangesItsStatOnTheRightSideForItsTime) {
  using Stats = UnitInfoForBattle;
  struct Case {
    int id;
    bool onOwnTeam;
    int sign;
    std::function<double(const Stats&)> stat;
  };
  const std::vector<Case> cases{
      {1, true, 1, &Stats::GetAttackPower},    {2, true, 1, &Stats::GetAttackRange},
      {3, true, 1, &Stats::GetMoveSpeed},      {4, true, -1, &Stats::GetCoolTime},
      {5, true, -1, &Stats::GetSigen},         {6, false, 1, &Stats::GetDropSigen},
      {7, true, -1, &Stats::GetStunTime},      {8, false, -1, &Stats::GetFalldownDistance},
      {9, true, 1, &Stats::GetSplashRange},    {10, true, 1, &Stats::GetCriticalHit},
      {11, false, -1, &Stats::GetAttackPower}, {12, false, -1, &Stats::GetAttackRange},
      {13, false, -1, &Stats::GetMoveSpeed},   {14, false, 1, &Stats::GetStunTime},
      {15, false, -1, &Stats::GetSplashRange}, {16, false, -1, &Stats::GetCriticalHit}};
  EnterBattle();
  const Stats& folk = GiveEveryStat(Stand(Players(), 1));
  const Stats& ink = GiveEveryStat(Stand(Enemies(), 1));
  TimeScaleController::AddTimeScale(TimeScaleController::kBattleSpeed, 20);

  for (const bool byPlayer : {true, false}) {
    for (const Case& skill : cases) {
      SCOPED_TRACE(testing::Message() << "skill " << skill.id << ", by the player " << byPlayer);
      const Stats& touched = byPlayer == skill.onOwnTeam ? folk : ink;
      const Stats& spared = byPlayer == skill.onOwnTeam ? ink : folk;
      const double base = skill.stat(touched);
      const LeaderSkillInfo& row = Cast(byPlayer ? Players() : Enemies(), skill.id);
      RunSeconds((row.activeTime_ - 1) / 20);
      EXPECT_NEAR(skill.stat(touched) / base, 1 + skill.sign * row.maxValuse_ / 100, 0.002);
      EXPECT_EQ(skill.stat(spared), base);
      RunSeconds(0.1);
      EXPECT_EQ(skill.stat(touched), base);
    }
  }
}

TEST_F(LeaderSkillTest, TheCutInHoldsTheBattleAndItsBackgroundLastsAsLongAsTheSkill) {
  EnterBattle();
  const MoveableUnit& fox = Stand(Players(), 2);
  TapLeaderSkill();
  RunSeconds(1);
  EXPECT_EQ(TimeScaleController::GetTimeScale(), 0);
  EXPECT_EQ(fox.GetUnitInfo()->attackPowerBuff, 0);
  EXPECT_TRUE(Scene::Find("Character")->Get<UITexture>()->picture);

  RunSeconds(1);
  EXPECT_EQ(TimeScaleController::GetTimeScale(), 1);
  EXPECT_GT(fox.GetUnitInfo()->attackPowerBuff, 0);
  const MoveableUnit& latecomer = Stand(Players(), 1);
  EXPECT_GT(latecomer.GetUnitInfo()->attackPowerBuff, 0);
  EXPECT_TRUE(latecomer.Owner().FindDescendant("iconStat(Clone)"));

  Camera::Main()->orthographicSize = 4;
  RunFrames(2);
  const Rect tint = Scene::FindFirst<CinematicController>()
                        ->Owner()
                        .GetInChildren<SpriteRenderer>()
                        ->WorldBounds();
  EXPECT_NEAR(tint.x, Camera::Main()->View().x, 0.01);
  EXPECT_NEAR(tint.Top(), Camera::Main()->View().Top(), 0.01);

  RunSeconds(13);
  EXPECT_FALSE(Scene::FindFirst<CinematicController>());
  EXPECT_FALSE(Scene::Find("iconStat(Clone)"));
}

TEST_F(LeaderSkillTest, OneTapEndsTwoCutInsOfOneFrameOnceEach) {
  EnterBattle();
  int fired = 0;
  for (const auto side : {CinematicController::Side::LEFT, CinematicController::Side::RIGHT}) {
    Instantiate(PrefabManager::Instance().GetGeneralPrefab("Cinematic_dialog_common"),
                Scene::FindByTag("uiRoot"))
        ->Get<CinematicDialogController>()
        ->InitReferences(
            LeaderSkillController::AnimationType::ACTIVE_ONLY, [&] { ++fired; }, side,
            *LeaderSkillMaster::GetLeaderSkillInfo(kLightning));
  }
  Play("wait 0.3\ntap 300,300\nwait 0.1");
  EXPECT_FALSE(Scene::FindFirst<CinematicDialogController>());
  EXPECT_FALSE(Scene::Find("PauseAnimationPanel(Clone)"));
  RunSeconds(2);
  EXPECT_EQ(fired, 2);
}

TEST_F(LeaderSkillTest, LoweredCostsShowOnTheButtonsWhileTheyLast) {
  EnterBattle();
  const int cost = Players().GetUnitInfoList().at(kFox)->GetSigen();
  Cast(Players(), kLowerCosts);
  const Ref<SceneObject> price = Scene::Find("Slot0/priceEffect(Clone)");
  EXPECT_EQ(price->Get<UILabel>()->VisibleText(), std::to_string(cost - cost / 2));
  EXPECT_FALSE(Scene::Find("Slot0/Label"));
  RunSeconds(12.1);
  EXPECT_FALSE(price);
  EXPECT_TRUE(Scene::Find("Slot0/Label"));
}

TEST_F(LeaderSkillTest, BothSidesLightningStrikesTheOtherAndTheTowerCountsForAShare) {
  EnterBattle();
  // 10 units of lane take 5 strikes, and 4 take 2.
  const MoveableUnit& front = Stand(Enemies(), 8);
  const MoveableUnit& rear = Stand(Enemies(), 3);
  const MoveableUnit& fox = Stand(Players(), 2);
  RunSeconds(1.1);
  const int total = static_cast<int>(Cast(Players(), kLightning).maxValuse_);
  Cast(Enemies(), kLightning);
  RunSeconds(2.1);
  EXPECT_EQ(kHp - front.GetHp(), total / 5 / 3 * 5);
  EXPECT_EQ(rear.GetHp(), front.GetHp());
  EXPECT_EQ(kHp - fox.GetHp(), total / 2);
  EXPECT_EQ(Enemies().GetTowerUnit()->GetHp(), waves_.enemyTowerMaxHP_);
  EXPECT_FALSE(Scene::Find("lightningSkill(Clone)"));
}

TEST_F(LeaderSkillTest, TheHeroFacesAndStrikesTheCastersOpponentsOnce) {
  EnterBattle();
  for (UnitManager* caster : {&Players(), &Enemies()}) {
    const MoveableUnit& ally = Stand(*caster, 2);
    const MoveableUnit& victim = Stand(caster->Opponents(), 2);
    Cast(*caster, kHero);
    Play("until object Hero(Clone)\nwait 0.1");
    EXPECT_EQ(Scene::Find("Hero(Clone)")->LocalScale().x, caster->IsPlayerSide() ? 1 : -1);
    Play("wait 1.7");
    EXPECT_NEAR(Scene::Find("laserEnd")->Position().x,
                caster->Opponents().GetTowerUnit()->GetPosition().x, 0.01);
    Play("until not object Hero(Clone)");
    EXPECT_EQ(victim.GetHp(), kHp / 2);
    EXPECT_EQ(ally.GetHp(), kHp);
  }
}

}  // namespace
