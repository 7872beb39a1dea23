// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/sides/player_controller.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/skills/skill_test.h"
#include "framework/core/time_scale_controller.h"
#include "framework/player/user_info_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"

namespace {

using Magic = Unit::UNIT_MAGIC_STATE;

class BattleItemTest : public SkillTest {
 protected:
  BattleItemTest() {
    // One of each item, in stock before the battle starts, so that a tap on a button uses the item
    // and does not lead to a purchase.
    for (int item = 1; item <= 5; ++item) UserInfoManager::Instance().SetItemsUser(item, 1);
    EnterBattle();
  }

  // The second tap is on the show itself, which otherwise holds the battle and keeps its effect
  // back.
  void UseWithShow(const std::string& button) { Play("tap " + button + "\nwait 1\ntap 300,300"); }
};

TEST_F(BattleItemTest, FreezeWaitsForTheTapAndHoldsEnemiesThroughItsCountdown) {
  const MoveableUnit& blot = Send(Enemies(), 1);
  // Five seconds without a tap show that the show does not run out by itself: time still stands
  // and the enemy is not frozen yet.
  Play("tap skill1\nwait 5");
  EXPECT_EQ(TimeScaleController::GetTimeScale(), 0);
  EXPECT_FALSE(blot.IsFreezeState());

  Play("tap 300,300\nwait 2");
  const float x = blot.GetPosition().x;
  const Ref<UILabel> countdown = Scene::Find("timeSkill3")->Get<UILabel>();
  EXPECT_EQ(countdown->VisibleText(), "7");
  EXPECT_EQ(countdown->color.g, 1);
  // The label goes from 7 to 1 in these six seconds, and by its last second the green part of its
  // colour is gone. The enemy must be at exactly the same x.
  RunSeconds(6);
  EXPECT_EQ(countdown->VisibleText(), "1");
  EXPECT_EQ(countdown->color.g, 0);
  EXPECT_EQ(blot.GetPosition().x, x);

  // Two seconds take the countdown past its end, so the enemy walks on towards smaller x and the
  // label is invisible.
  RunSeconds(2);
  EXPECT_LT(blot.GetPosition().x, x);
  EXPECT_EQ(countdown->Alpha(), 0);
  EXPECT_FALSE(Scene::FindFirst<SkillAnimationController>());
}

TEST_F(BattleItemTest, ThreeShowsStandSideBySideAndEachEndsWithItsEffect) {
  MoveableUnit& fox = Stand(Players(), 2);
  const MoveableUnit& blot = Stand(Enemies(), 1);
  for (const char* button : {"skill1", "skill2", "skill5"}) UseWithShow(button);
  // The third show has the middle, the first stands 4.5 to its left and the second 4.5 to its
  // right.
  const float center = Scene::Find("Invencible_Skill(Clone)")->Position().x;
  EXPECT_NEAR(Scene::Find("Freeze_Skill(Clone)")->Position().x, center - 4.5, 0.01);
  EXPECT_NEAR(Scene::Find("SlowDown_Skill(Clone)")->Position().x, center + 4.5, 0.01);

  RunSeconds(9);
  // One point of damage is enough to tell the states apart. The invincibility still holds here and
  // is over five seconds later, when the slowness still lasts. The slowness ends within the 2.5 s
  // after that.
  fox.Damage(1);
  EXPECT_EQ(fox.GetHp(), kHp);
  RunSeconds(5);
  fox.Damage(1);
  EXPECT_EQ(fox.GetHp(), kHp - 1);
  EXPECT_TRUE(blot.HasMagicState(Magic::SLOW));
  RunSeconds(2.5);
  EXPECT_FALSE(blot.HasMagicState(Magic::SLOW));
  EXPECT_FALSE(Scene::FindFirst<SkillAnimationController>());
}

// The count of shows stops at three on the way up but not on the way down.
TEST_F(BattleItemTest, AfterFourShowsTheNextTwoStandTogetherInTheMiddle) {
  using enum Define::SkillItemIndex;
  // Goes straight to the controller, so an item can be used without its button, here FREEZE for a
  // second time. The last argument asks for the show, which then needs its tap.
  const auto show = [this](Define::SkillItemIndex item) {
    PlayerController::Instance().UseItemSkill(item, false, true);
    Play("wait 1\ntap 300,300\nwait 1.5");
  };
  for (const auto item : {FREEZE, SLOW, INVINCIBLE, FREEZE}) show(item);
  // Here a fourth show has followed, and the third has left the middle of the screen for a place
  // more than 4 to the right.
  EXPECT_GT(Scene::Find("Invencible_Skill(Clone)")->Position().x,
            Camera::Main()->Owner().Position().x + 4);
  // All four have to be gone first. Three steps up and four down leave the count at -1 when the
  // next show begins.
  ASSERT_TRUE(RunUntil([] { return !Scene::FindFirst<SkillAnimationController>(); }, 20));

  show(SLOW);
  show(FREEZE);
  EXPECT_NEAR(Scene::Find("SlowDown_Skill(Clone)")->Position().x,
              Scene::Find("Freeze_Skill(Clone)")->Position().x, 0.01);
}

// A battle that ends while a show is still on screen leaves no count of it behind.
TEST_F(BattleItemTest, ShowsOfTheNextBattleStepAsideAsIfTheyWereTheFirst) {
  UseWithShow("skill1");
  // The tower falls right after the tap, while the show of the first battle is still running.
  FellTower(Enemies());
  Play("wait 2");
  EnterBattle();
  // The first battle used up one item, so the stock is filled again for the three taps below.
  for (int item = 1; item <= 5; ++item) UserInfoManager::Instance().SetItemsUser(item, 1);

  for (const char* button : {"skill1", "skill2", "skill5"}) UseWithShow(button);
  const float center = Scene::Find("Invencible_Skill(Clone)")->Position().x;
  EXPECT_NEAR(Scene::Find("Freeze_Skill(Clone)")->Position().x, center - 4.5, 0.01);
  EXPECT_NEAR(Scene::Find("SlowDown_Skill(Clone)")->Position().x, center + 4.5, 0.01);
}

TEST_F(BattleItemTest, InvincibilityWithoutItsShowActsAtOnceAndLocksTheButtonMeanwhile) {
  const MoveableUnit& fox = Stand(Players(), 2);
  const Ref<UIButton> button = Scene::Find("skill5")->Get<UIButton>();
  PlayerController::Instance().UseItemSkill(Define::SkillItemIndex::INVINCIBLE, false, false);
  // Two frames are enough, as there is no show to wait for and no tap to give.
  RunFrames(2);
  EXPECT_TRUE(fox.IsInvincibleMode());
  EXPECT_FALSE(button->IsInteractable());
  // Eleven seconds outlast the effect, after which the button can be used again.
  RunSeconds(11);
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_FALSE(Scene::FindFirst<SkillAnimationController>());
}

TEST_F(BattleItemTest, TheTornadoSweepsEnemiesHomeAndThenFreesTheNewcomersToo) {
  const MoveableUnit& swept = Send(Enemies(), 10);
  Play("tap skill3\nwait 1");
  // Sent while the tornado is already on the field, so it tests that units which arrive later are
  // let go as well.
  const MoveableUnit& newcomer = Send(Enemies(), 1);
  Play("until not object tornado(Clone)");
  const float tower = Enemies().GetTowerUnit()->GetPosition().x;
  EXPECT_NEAR(swept.GetPosition().x, tower, 0.5);

  // Enemies walk towards smaller x, so being more than 1 below the tower's x means that both are
  // walking again.
  RunSeconds(5);
  EXPECT_LT(swept.GetPosition().x, tower - 1);
  EXPECT_LT(newcomer.GetPosition().x, tower - 1);
  EXPECT_FALSE(Players().isTornadoActive);
}

TEST_F(BattleItemTest, WithoutStockThreeMeteorsAreBoughtAndOneFallsWithoutATap) {
  constexpr int kMeteor = static_cast<int>(Define::SkillItemIndex::METEO);
  const MoveableUnit& blot = Stand(Enemies(), 8);
  // Without stock the button leads to the purchase. The coins are then set both in the server's
  // record and in the player's local data, so that the two agree when it is made.
  UserInfoManager::Instance().SetItemsUser(kMeteor, 0);
  Play("record coin 5000");
  UserInfoManager::Instance().Coin = 5000;
  // Nothing is tapped after the dialog's Yes, so the enemy's lost HP shows that a bought meteor
  // needs no tap. Three bought and one used leave two.
  Play("wait 1.1\ntap skill4\nuntil text \"購入して使う？\"\nwait 0.5\ntap Yes\nwait 5");
  EXPECT_EQ(UserInfoManager::Instance().GetItemCount(kMeteor), 2);
  EXPECT_LT(blot.GetHp(), kHp);
}

}  // namespace
