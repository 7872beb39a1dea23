#include "battle_lobby/result/result_test.h"
#include "framework/catalogue/sc_comm_valuse.h"

namespace {

class ResultRetry : public ResultTest {
 protected:
  void AskForRetry() {
    result_.battle_result = 0;
    OpenAndTap();
    Play("wait 0.5");
  }

  void Retry() {
    AskForRetry();
    Play("tap BattleRetryDlg/Yes");
  }

  void RetryWithoutStamina() {
    host_->WriteRecord("heart", "0");
    result_.player.heart = 0;
    Retry();
  }

  void Answer(std::string_view text, std::string_view button) {
    Play(fmt::format("until text \"{}\"\nwait 0.5\ntap {}", text, button));
  }

  static std::shared_ptr<BattleSettingData> SetUpRecord() {
    return BattleDataController::Instance().GetBattleSettingData();
  }
  static bool IsAccepted() { return !SetUpRecord()->GetBattleToken().empty(); }
};

TEST_F(ResultRetry, StartsAtTheResultsDifficultyWithoutTheHelper) {
  shared_.selectDifficulty = 3;
  AskForRetry();
  shared_.selectHelperInfo = std::make_shared<HelperInfo>();
  Play("tap BattleRetryDlg/Yes");
  ASSERT_TRUE(RunUntil(IsAccepted));
  EXPECT_TRUE(SetUpRecord()->IsIntergrityData());
  EXPECT_EQ(SetUpRecord()->GetStageBattleDifficulty(), Define::BattleDifficulty::NORMAL);
  EXPECT_FALSE(SetUpRecord()->GetFriendTeamData());
  EXPECT_FALSE(shared_.selectHelperInfo);
  EXPECT_TRUE(LeavesFor(Define::SceneIndex::BATTLE_LOADING_SCENE));
}

TEST_F(ResultRetry, WithoutStaminaAVideoPaysForIt) {
  RetryWithoutStamina();
  Answer("動画を見てペタロをゲットする？", "DefaultYesNo/Yes");
  EXPECT_TRUE(RunUntil(IsAccepted));
}

TEST_F(ResultRetry, ADeclinedVideoGoesHome) {
  RetryWithoutStamina();
  Answer("動画を見てペタロをゲットする？", "DefaultYesNo/No");
  EXPECT_TRUE(GoesHome());
}

TEST_F(ResultRetry, AFullUnitBoxGoesHomeAfterItsMessage) {
  const int limit = std::exchange(ScCommValuse::maxLimitUnitCount, 1);
  Retry();
  Answer("これ以上キャラを増やせないゾ", "DefaultOk/Ok");
  ScCommValuse::maxLimitUnitCount = limit;
  EXPECT_TRUE(GoesHome());
}

TEST_F(ResultRetry, AStageWithoutWavesGoesHomeUnstarted) {
  shared_.selectStage = 9999;
  Retry();
  Answer("見つからないゾ", "DefaultOk/Ok");
  EXPECT_TRUE(GoesHome());
  EXPECT_FALSE(IsAccepted());
}

}  // namespace
