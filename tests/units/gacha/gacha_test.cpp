// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/player/video_stamps.h"
#include "network/client/network_processer.h"
#include "network/models/keys.h"
#include "network/models/unit_models.h"
#include "platform/json/json.h"
#include "platform/render/animation/animator.h"
#include "support/player_test.h"
#include "units/gacha/gacha_remain_span.h"
#include "units/gacha/unit_animation_dlg.h"

namespace {

// Checks the gacha screens from the text for the time left, through the odds dialog and the shop,
// to the dialog that plays a unit's animations. The shop and odds tests seed title data or the
// host's user record first, then open a dialog or scene and drive it with Play scripts. Order
// matters there: a record written to the host reaches the client through LoadProfile, so that call
// stands between the seeding of a balance and the loading of the scene. Results are read from the
// screen, from the host's record and from the client's managers.
TEST(GachaRemainSpanTest, NamesTheDaysOrHoursLeft) {
  constexpr double kDay = 86400;
  EXPECT_EQ(GachaRemainSpan::SpanText(60 * kDay), "");
  // 5,180,400 seconds are about 59.96 days. The started day is dropped, not rounded up to 60,
  // where the text would vanish.
  EXPECT_EQ(GachaRemainSpan::SpanText(60 * kDay - 3600), "残り59日");
  EXPECT_EQ(GachaRemainSpan::SpanText(kDay - 2), "残り23時間");
  // Half a second still counts as time left, so the end is announced below zero and not at "0
  // hours".
  EXPECT_EQ(GachaRemainSpan::SpanText(0.5), "残り0時間");
  EXPECT_EQ(GachaRemainSpan::SpanText(-2), "期間終了");
}

using GachaOddsTest = PlayerTest;

TEST_F(GachaOddsTest, FiguresAreCutExactlyAndAnEmptyPaidSectionGoes) {
  // As a double, 0.29 times 100 falls just short of 29.
  SetTitleData("gashapon_rarity_probability", R"({"field":[
      {"id":1,"gashapon":3,"rarity":1,"probability":2900,"group":1},
      {"id":2,"gashapon":3,"rarity":2,"probability":12399,"group":1},
      {"id":3,"gashapon":3,"rarity":3,"probability":5,"group":1}]})");
  // Units 2 and 3 share the 0.29% of their rarity as 1 to 2: 0.0966 and 0.1933, cut to 0.09 and
  // 0.19. The weight of 50 for unit 9999 must stay out of the sum, or the divisor would be 53
  // instead of 3.
  SetTitleData("gashapon_probability", R"({"field":[
      {"id":1,"gashapon":3,"unit_id":2,"probability":1},
      {"id":2,"gashapon":3,"unit_id":3,"probability":2},
      {"id":3,"gashapon":3,"unit_id":9999,"probability":50}]})");
  DialogManager::Instance().AddDialog("GachaInfoDlg");
  // The rarity figures are ten-thousandths of a percent and are cut after two places: 2900 gives
  // 0.29, 12399 gives 1.23 and 5 gives 0.00. No row names gashapon 4, so the paid section has
  // nothing to show.
  Play(R"(until not object PaidEleven
          expect text "0.29%"
          expect text "1.23%"
          expect text "0.00%"
          expect text "0.09%"
          expect text "0.19%")");
}

// Units that all weigh nothing leave their rarity without a share to divide.
TEST_F(GachaOddsTest, ARarityOfWeightlessUnitsShowsNoShares) {
  SetTitleData("gashapon_rarity_probability", R"({"field":[
      {"id":1,"gashapon":3,"rarity":1,"probability":2900,"group":1}]})");
  // The weights add up to 0, so a share would be 0 divided by 0. The rarity's own 0.29% must still
  // appear.
  SetTitleData("gashapon_probability", R"({"field":[
      {"id":1,"gashapon":3,"unit_id":2,"probability":0},
      {"id":2,"gashapon":3,"unit_id":3,"probability":0}]})");
  DialogManager::Instance().AddDialog("GachaInfoDlg");
  Play(R"(until not object PaidEleven
          expect text "0.29%"
          expect not text "0.00%")");
}

// The sections below a paid eleven-draw stack from the dialog's own height, wherever it stands.
TEST_F(GachaOddsTest, ThePaidSectionStacksFromTheDialogsOwnPlace) {
  SetTitleData("gashapon_probability", R"({"field":[
      {"id":1,"gashapon":4,"unit_id":2,"probability":1},
      {"id":2,"gashapon":3,"unit_id":3,"probability":2}]})");
  // Opens a new dialog at the given height and returns where the section Eleven ends up. The
  // height is set before the first Play, so that the stacking runs with it, and CloseAll keeps the
  // next call from finding this dialog.
  const auto elevenAt = [this](float dialogY) {
    const Ref<SceneObject> dialog = DialogManager::Instance().AddDialog("GachaInfoDlg");
    dialog->SetLocalPosition(Vec2(dialog->LocalPosition().x, dialogY));
    Play("wait 2");
    const float y = dialog->FindDescendant("Eleven")->LocalPosition().y;
    DialogManager::Instance().CloseAll(false);
    Play("wait 0.5");
    return y;
  };
  const float resting = elevenAt(0);
  EXPECT_FLOAT_EQ(elevenAt(30), resting + 30);
}

using GachaShopTest = PlayerTest;

TEST_F(GachaShopTest, TheTutorialSeesNoVideoAndNoPaidBanner) {
  // Set before the scene loads, so that the shop is built for a player in the tutorial.
  UserInfoManager::Instance().TutorialStep = 79;
  SceneManager::Instance().LoadScene(Define::SceneIndex::GACHA_SHOP_SCENE, false);
  // The pause and resume come before the checks, so the video button and the fourth banner must
  // stay away also after a return from the background.
  Play(R"(until tappable rare_gacha_button_0
          pause
          resume
          wait 1
          expect not object VideoButton
          expect not object Banner4
          tap Banner1/BuyButton
          keep-tapping DefaultYesNo/Yes until object CoinPage)");
}

// The eleven-draw of paid stones, with free ones only: no shop sells paid stones, so the player
// is told so and stays; the ten-draw of any stones, short of them, still leads to the stone tab
// and its video.
TEST_F(GachaShopTest, AShortBalanceSendsToTheShopOnlyWhereItCanHelp) {
  // The answer holds the steps right after the tap on the banner, and after holds what must be
  // true a second later.
  struct Case {
    const char* banner;
    const char* answer;
    const char* after;
  };
  const Case cases[] = {
      {"rare_gacha_button_2",
       "until text \"有料の夢の石はここでは買えないゾ…\"\n"
       "expect text \"無料：100\"\nexpect not dialog DefaultYesNo\n"
       "keep-tapping DefaultOk/Ok until not dialog DefaultOk",
       "expect not object SealPage"},
      {"rare_gacha_button_1", "until text \"夢の石を買う？\"\ntap DefaultYesNo/Yes",
       "until object SealPage"},
  };
  // Each round writes the 100 free stones again and reloads the scene, so no case depends on what
  // the one before it left open.
  for (const Case& each : cases) {
    ASSERT_TRUE(Await(backend::WriteUserData({{UserKey::kAndroidSealFree, "100"}})));
    LoadProfile();
    SceneManager::Instance().LoadScene(Define::SceneIndex::GACHA_SHOP_SCENE, false);
    Play(fmt::format("until tappable {0}\nwait 0.5\ntap {0}\n{1}\nwait 1\n{2}", each.banner,
                     each.answer, each.after));
    // Neither way spends a stone, and the stone tab opens within the shop's own scene.
    Play("expect scene GachaShop\nexpect record android_seal_free 100");
  }
}

// Opens the shop for a player who can pay for a draw but whose unit box is at its limit.
class FullBoxTest : public PlayerTest {
 protected:
  // The profile is loaded before the box is filled and not again here, so the added units go into
  // the host's record after the client has read it. The record must exist by then, since its value
  // is taken without a check.
  void OpenShopWithAFullBox() {
    ASSERT_TRUE(Await(backend::WriteUserData({{UserKey::kAndroidSealFree, "300"}})));
    LoadProfile();
    auto crowd = json::Read<PlayerUnitModel>(*host_->ReadRecord(UserKey::kUnit));
    // Sets the number of units to exactly the limit. The entries that resize adds are default
    // ones.
    crowd.field.resize(ScCommValuse::Get().maxLimitUnitCount);
    host_->WriteRecord(UserKey::kUnit, json::Write(crowd));
    SceneManager::Instance().LoadScene(Define::SceneIndex::GACHA_SHOP_SCENE, false);
  }
};

TEST_F(FullBoxTest, RefusesTheDrawAndLetsTheNextTapAsk) {
  OpenShopWithAFullBox();
  // The stones stay at 300 although the draw was confirmed, and the second tap shows that the
  // refusal has left the button working.
  Play(R"(until tappable rare_gacha_button_1
          wait 0.5
          tap rare_gacha_button_1
          keep-tapping DefaultYesNo/Yes until text "これ以上キャラを増やせないゾ。強化するかお別れしなきゃ！"
          keep-tapping DefaultOk/Ok until not dialog DefaultOk
          expect scene GachaShop
          expect record android_seal_free 300
          tap rare_gacha_button_1
          until text "ガチャを回しますか？")");
  // Nothing may be left here for a result scene to show.
  EXPECT_TRUE(GlobalSceneDataManager::Instance().gashapongUnitList.empty());
}

TEST_F(FullBoxTest, RefusesAVideoDrawWithoutStartingItsWait) {
  OpenShopWithAFullBox();
  Play("until tappable Banner1/VideoButton\nwait 0.5");
  // Taken before the tap, to be compared with the stamp after the refusal. A changed stamp would
  // mean that the wait for the next video had begun.
  const DateTime stamp = LastVideoTime(&rows::VideoTimes::gacha1);
  Play(R"(tap Banner1/VideoButton
          until text "これ以上キャラを増やせないゾ。強化するかお別れしなきゃ！" 60
          keep-tapping DefaultOk/Ok until not dialog DefaultOk
          wait 1
          expect tappable Banner1/VideoButton)");
  EXPECT_EQ(LastVideoTime(&rows::VideoTimes::gacha1), stamp);
}

// The player went back to the title, as after an expired session, once the server had made the
// draw and before its answer came. The units are in the profile, and the title stays.
TEST_F(GachaShopTest, ADrawAnsweredAfterAReturnToTheTitleLoadsNoResult) {
  ASSERT_TRUE(Await(backend::WriteUserData({{UserKey::kAndroidSealFree, "300"}})));
  LoadProfile();
  // Counted before the draw, because the new units are recognised only by the growth of this list.
  const std::size_t owned = UserInfoManager::Instance().GetAllUnitList().size();
  SceneManager::Instance().LoadScene(Define::SceneIndex::GACHA_SHOP_SCENE, false);
  Play("until tappable rare_gacha_button_1\nwait 0.5\ntap rare_gacha_button_1");
  Play("until tappable DefaultYesNo/Yes\nwait 0.5\ntap DefaultYesNo/Yes");
  // The host's balance changes once the draw is charged, which marks the moment between the
  // server's work and the client's handling of the answer.
  ASSERT_TRUE(RunUntil([this] { return host_->ReadRecord(UserKey::kAndroidSealFree) != "300"; }));
  NetworkProcesser::MoveTopMsgboxCallback("Ok");
  // Gives the late answer time to arrive. Without this the check for the title could pass before
  // there was anything to ignore.
  Settle();
  Play("wait 3\nexpect scene Title");
  EXPECT_GT(UserInfoManager::Instance().GetAllUnitList().size(), owned);
}

using UnitAnimationDlgTest = PlayerTest;

TEST_F(UnitAnimationDlgTest, EachPressPlaysRunHurtAttackInTurn) {
  LoadArchiveList();
  const auto dialog = DialogManager::Instance().AddDialog<UnitAnimationDlg>("UnitAnimationDlg");
  dialog->SetUnit(2, false);
  Play("wait 1\nexpect text \"" + UnitInfoManager::Instance().RequireUnitInfo(2).name + "\"");
  // Looks the animator up anew at each call. Without one it returns a text that matches no state,
  // so the test fails with a readable value instead of following a null reference.
  const auto state = [&] {
    const Ref<Animator> figure = dialog->Owner().GetInChildren<Animator>();
    return figure ? std::string(figure->State()) : "no figure";
  };
  EXPECT_EQ(state(), "idle");
  // The fourth press shows that the turn goes from attack back to run and leaves idle out.
  for (const char* next : {"run", "hurt", "attack", "run"}) {
    Play("tap UnitAnimationDlg/Next\nwait 0.05");
    EXPECT_EQ(state(), next);
  }
}

}  // namespace
