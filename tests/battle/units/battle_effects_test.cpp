// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/prefabs/prefab_manager.h"
#include "battle/sides/enemy_controller.h"
#include "battle/stage/background_manager.h"
#include "framework/core/time_scale_controller.h"
#include "framework/ui/ui_spawn_manager.h"
#include "platform/engine/game_time.h"
#include "platform/render/camera.h"
#include "platform/render/particles/particle_system.h"
#include "platform/ui/ui_progress_bar.h"
#include "support/battle_test.h"

namespace {

class BattleEffectsTest : public BattleTest {
 protected:
  // The fox is not held, so it walks on from where it spawned; the gauge test relies on that.
  static Unit& SendFox() {
    return *Players().SpawnUnit(PrefabManager::Instance().GetUnitPrefab(kFox), kFox, false);
  }
};

TEST_F(BattleEffectsTest, AFriendBattlePaysTheOpponentForThePlayersLosses) {
  BattleSettingData& setUp = PrepareBattle(Define::BattleType::FRIEND_BATTLE);
  // The opponent's team and status have to be set before LoadBattleScene starts the battle with
  // them.
  setUp.SetFriendBattleUnitDataList(TeamOf({kFox}, 1));
  setUp.SetFriendBattleUserStatus({.sigen_min = 100, .sigen_max = 500, .tower_hp = 100});
  LoadBattleScene();

  Unit& fox = SendFox();
  // An unusual amount set on this one fox. The exact comparison below also means that the opponent
  // has gained nothing else by then.
  fox.GetUnitInfo()->drop_sigen = 7;
  fox.Damage(fox.GetHp());
  RunSeconds(0.6);
  EXPECT_EQ(EnemyController::Instance().GetCurrentSigen(), 7);
}

TEST_F(BattleEffectsTest, AUnitsOwnGaugeFollowsItAndGoesWithIt) {
  EnterBattle();
  Unit& fox = SendFox();
  fox.SetHp(100, 0);
  fox.ShowHPBar(nullptr);
  // The newest entry of the list is this fox's gauge only if it is read right after ShowHPBar.
  const Ref<SceneObject> gauge = UISpawnManager::Instance().uiList.back();
  const float start = gauge->Position().x;

  fox.Damage(25);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(gauge->Get<UIProgressBar>()->Value(), 0.75f);
  // The fox has walked to the right for half a second, and its gauge with it.
  EXPECT_GT(gauge->Position().x, start);
  // 25 and 75 use up the 100 health. The gauge must be gone at once, as no frame runs before the
  // check.
  fox.Damage(75);
  EXPECT_FALSE(gauge->IsActive());
}

TEST_F(BattleEffectsTest, WeatherSpansTheStageAndGoesOnWhileTimeStands) {
  EnterBattle();
  // Stops the battle's time before the snow exists, so whatever particles are counted below were
  // born on real time.
  TimeScaleController::AddTimeScale(TimeScaleController::kBattlePause, 0);
  const Ref<SceneObject> snow = Spawn(R"(<object name="Snow">
      <ParticleSystem loop="true" rate="10" area="1 0" lifetime="5" scaling="shape"/>
      <AdaptParticleSystemController positionParticle="TOP"/>
      <RealTimeParticleSystem/>
    </object>)");
  RunSeconds(1);

  const float width = Scene::FindFirst<BackgroundManager>()->GetBackgroundWidthSize();
  // The emitter's area is 1 wide, so a scale equal to the stage's width makes it span the stage,
  // centred at half that width.
  EXPECT_EQ(snow->LocalScale().x, width);
  EXPECT_EQ(snow->Position(), Vec3(width / 2, Camera::Main()->orthographicSize, 1));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_NEAR(snow->Get<ParticleSystem>()->ParticleCount(), 20, 2);
}

}  // namespace
