// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/battle_data_controller.h"
#include "framework/catalogue/stage_state_master.h"
#include "framework/player/user_info_manager.h"
#include "network/models/keys.h"
#include "platform/render/animation/animator.h"
#include "startup/entry/entry_main.h"
#include "startup/entry/loading_game_controller.h"
#include "startup/notice/notice_manager.h"
#include "startup/start_up_test.h"

namespace {

using EntryTest = StartUpTest;

// A megabyte is 1,048,576 bytes here. 10,485,759 is one byte short of ten and reads 9.99, not 10,
// because nothing is rounded up. 5,000 bytes would be cut to 0.00 but read 0.01, and trailing
// zeros are left off.
TEST(EntrySizeTest, IsCutDownToTwoDecimals) {
  EXPECT_EQ(EntryMain::MegabytesText(1'572'864), "1.5");
  EXPECT_EQ(EntryMain::MegabytesText(5'000), "0.01");
  EXPECT_EQ(EntryMain::MegabytesText(10'485'759), "9.99");
  EXPECT_EQ(EntryMain::MegabytesText(10'485'760), "10");
}

TEST_F(EntryTest, CreditsTheCoinsCaughtAndFetchesNoArchiveASecondTime) {
  Register();
  const int before = UserInfoManager::Instance().FreeCoin;
  LoadUpToTheQuestion();
  const auto game = Scene::FindFirst<LoadingGameController>();
  Play("wait 4");
  EXPECT_EQ(game->num_coins, 0) << "coins fly over a runner who does not jump";

  for (int jump = 0; jump < 6; ++jump) Play("tap 200,300\n wait 0.8");
  const int caught = game->num_coins;
  // Stops the test if too few coins were caught, since the sums below would then prove little.
  ASSERT_GT(caught, 1);
  Play("tap DownLoadYesNo/Yes\n until scene Notice 120");
  EXPECT_EQ(UserInfoManager::Instance().FreeCoin, before + caught);
  EXPECT_EQ(host_->ReadRecord("coin_free"), std::to_string(before + caught));

  sent_.clear();
  Scene::Load("Entry");
  Play("until scene EntryScene\n until scene Notice");
  EXPECT_EQ(Sent(wire::kArchivePath), 0);
}

TEST_F(EntryTest, TheGameEndsAtTheDaysAllowance) {
  Register();
  // One coin short of the allowance of 500, so the next catch ends the game and no further coin
  // may appear.
  Play(
      R"(record minigame {"field":[{"count":499,"minigame":"LOADING_COIN","last_reward_at":"2026-04-15T03:00:00"}]})");
  LoadUpToTheQuestion();
  Play("keep-tapping 200,300 until text \"Max 500\"\n wait 1\n expect not object Coin");
}

TEST_F(EntryTest, TheTappedUnitFlinchesAttacksAndRunsInTurn) {
  Register();
  LoadUpToTheQuestion();
  const auto animator = Scene::Find("TouchUnit")->GetInChildren<Animator>();
  // The fourth tap expects the first clip again, which shows that the order starts over.
  for (const char* clip : {"hurt", "attack", "run", "hurt"}) {
    Play("wait 2\n tap TouchUnit\n wait 0.1");
    EXPECT_EQ(animator->State(), clip);
  }
}

TEST_F(EntryTest, ACutOffBattleThatTheBackendRefusesDoesNotBlockTheLoading) {
  Register();
  host_->WriteRecord(UserKey::kStageBattleLog, R"({"field":[]})");
  BattleDataController& battle = BattleDataController::Instance();
  // Leaves a started, unfinished battle with one used item on the client, which the loading then
  // tries to report.
  battle.CreateBattleSettingData(Define::BattleType::STAGE);
  battle.GetCurrentBattleLog()->BattleLogStart();
  battle.GetCurrentBattleLog()->UseItem(1);
  sent_.clear();

  LoadUpToTheQuestion();
  // Exactly one report: the refusal is not retried, and the battle counts as complete all the
  // same, so it cannot hold up later loadings.
  EXPECT_EQ(Sent(UserKey::kStageBattleLog), 1);
  EXPECT_TRUE(battle.GetCurrentBattleLog()->IsBattleComplete());
}

TEST_F(EntryTest, AFailedNewsStepAdvancesOnceAndItsRetryNotAgain) {
  Register();
  failOn_ = "get_news";
  Play("tap touchtoNextScene\n keep-tapping NetworkErrorDlg/Retry until dialog DownLoadYesNo");
  // Leaves time for a step that was advanced twice to show itself before the requests are counted:
  // one failed and one retried.
  Play("wait 2\n expect not dialog NetworkErrorDlg");

  EXPECT_EQ(Sent("get_news"), 2);
  EXPECT_FALSE(UserInfoManager::Instance().GetFriendList().empty());
  EXPECT_EQ(NoticeManager::Instance().GetNoticeCount(), 2);
}

TEST_F(EntryTest, AFailedDownloadIsRetriedWithWhatIsStillMissing) {
  Register();
  LoadUpToTheQuestion();
  // Cut off once the counter has reached five, so some archives are already there. The network
  // returns before Retry is tapped.
  Play(
      "tap DownLoadYesNo/Yes\n until text \"( 5/\"\n network off\n until dialog NetworkErrorDlg\n "
      "network on");
  // Taps whichever of the two buttons is there, as the retry may ask about the download again.
  Play("keep-tapping NetworkErrorDlg/Retry DownLoadYesNo/Yes until scene Notice 120");
  EXPECT_EQ(StageStateMaster::GetMapPath().size(), 6u);
}

TEST_F(EntryTest, AFailedWorldPathOffersARetry) {
  Register();
  // With nothing cached, the paths are fetched again after the download.
  AssetBundleManager::SetCacheSpace(0);
  LoadUpToTheQuestion();
  // Waits for the text that follows the download, so that the failure hits the fetching of the
  // paths and not an archive.
  Play("tap DownLoadYesNo/Yes\n until text \"リソースを読み込んでるゾ\" 120\n network off");
  Play("until dialog NetworkErrorDlg\n network on");
  Play("keep-tapping NetworkErrorDlg/Retry DownLoadYesNo/Yes until scene Notice 120");
}

}  // namespace
