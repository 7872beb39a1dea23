// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/result/result_test.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/player/friend_info.h"
#include "network/records/friend_records.h"
#include "platform/json/json.h"
#include "platform/time/device_clock.h"
#include "rules/content/friend_function.h"

namespace {

using Define::BattleType;

// Opens the result screen on a battle that the server has already answered, plays its views with
// scripted taps, and checks what reached the player's profile. A case first changes result_ or the
// shared scene data, since Open copies result_ into the shared data and loads the scene at once.
// The script then walks the views in their order, and the case ends at a dialog or at the lobby.
// The later fixtures start from a running video or from the extra bonus of a parsed answer.
class ResultScreen : public ResultTest {
 protected:
  // Sets the player's new total, not a gain. Rewards of other kinds keep their values, and a
  // result without an EXP reward stays as it is.
  void SetExpReward(int total) {
    for (Reward& reward : result_.reward) {
      if (reward.reward_type == "EXP") reward.exp = total;
    }
  }

  // One point above the table's second entry puts the player at level 2. The total and the
  // level-up reward are set together, as the server would send both.
  void GiveLevelUp(int stones) {
    SetExpReward(user_.GetUserExpTable().at(1) + 1);
    result_.levelup_reward = {1, 2, stones};
  }

  // Takes the first helper on offer; at(0) throws when the list is empty. Call it before opening
  // the screen, so that the helper and the pictures are there when it loads.
  void ChoosePaidHelper() {
    const auto helpers = Ask<APIHelperRes>(APICommand::HELPER, FriendFunction::helper);
    shared_.selectHelperInfo = std::make_shared<HelperInfo>(helpers.field.at(0));
    StorePictures(shared_.selectHelperInfo->profile_unit_id_);
  }
};

TEST_F(ResultScreen, AWonStageEntersTheProfileAndLeadsHome) {
  Open();
  // The screen has taken the result out of the shared data by the time Open returns.
  EXPECT_FALSE(shared_.battleResultData);
  EXPECT_EQ(user_.CurrentStage, 2);
  EXPECT_EQ(SceneManager::Instance().prevStage_, 2);
  EXPECT_EQ(user_.GetStageClearInfo(1), Define::BattleDifficulty::NORMAL);
  // The server saved this total when the battle ended, so the profile must now agree with the
  // stored record.
  EXPECT_EQ(std::to_string(user_.Exp), host_->ReadRecord("exp"));
  EXPECT_EQ(user_.GetMyInventoryUnit(result_.unit.at(0).id)->Exp, result_.unit.at(0).exp);
  Play(R"(
    tap TapOn  # skips the bars
    tap TapOn  # is too early to leave
    wait 2
    expect not dialog RewardClearBonusDlg
    expect object ClearStamp
    tap TapOn
    wait 0.5
    tap RewardClearBonusDlg/No
    wait 0.5
    tap BattleRetryDlg/No)");
  EXPECT_TRUE(GoesHome());
}

TEST_F(ResultScreen, ThePrizesFollowOneAnother) {
  GiveLevelUp(5);
  result_.promotion_code = "TOMORI";
  // Counted before Open, because opening the screen already pays the prizes.
  const int items = user_.GetItemCount(2);
  // The fixture stores pictures just for the units that the player owns, and unit 12 is new.
  StorePictures(12);
  result_.unit.at(0).exp = UnitInfoManager::Instance().GetUnitExpTable().at(2);
  // For coins, coin_free is the new balance and reward_count the amount won, so the profile ends
  // at 7777 whatever it held before.
  result_.extra_bonus = {{.reward_type = "ITEM", .item_id = 2, .count = 5},
                         {.reward_type = "UNIT", .id = 900, .unit_id = 12},
                         {.reward_type = "COIN", .coin_free = 7777, .reward_count = 300}};
  result_.treasure = {{3, 1}, {4, 1}};
  Open();
  Play(R"(
    until text "x5"
    wait 1
    tap LevelUp/TapOn
    wait 0.5
    expect text "コード:TOMORI"
    tap DefaultOk/Ok
    wait 1
    expect not object Units
    tap ExtraBonus/TapOn
    wait 1
    tap Treasure/TapOn
    expect text "Lv.3"
    tap Win/TapOn
    until dialog RewardClearBonusDlg)");
  EXPECT_EQ(user_.Level, 2);
  EXPECT_EQ(user_.GetItemCount(2), items + 5);
  EXPECT_TRUE(user_.IsExistInventoryUnit(12));
  EXPECT_EQ(user_.FreeCoin, 7777);
  EXPECT_TRUE(user_.IsHaveTreasure(3));
  EXPECT_FALSE(user_.IsHaveTreasure(4));
  EXPECT_TRUE(shared_.bRequestGiftInLobby);
}

// With 20 stones the free ones would reach 9910, but 9899 free and 100 paid make 9999. The limit
// covers both kinds together, and the cut falls on the free ones. A stage past the last one leaves
// CurrentStage at 1.
TEST_F(ResultScreen, TheCapsOnStonesAndStagesHold) {
  GiveLevelUp(20);
  user_.Seal = 100;
  user_.FreeSeal = 9890;
  result_.player.stage_id = ScCommValuse::Get().lastStage_ + 1;
  Open();
  EXPECT_EQ(user_.FreeSeal, 9899);
  EXPECT_EQ(user_.Seal, 100);
  EXPECT_EQ(user_.CurrentStage, 1);
}

TEST_F(ResultScreen, AtTheTopLevelTheExtraBonusOpensAndGivesBackTheLostView) {
  // The level equals the number of table entries and the total is the last of them, so no next
  // level is left to count towards.
  user_.Level = std::ssize(user_.GetUserExpTable());
  user_.Exp = user_.GetUserExpTable().back();
  SetExpReward(user_.Exp);
  result_.battle_result = 0;
  result_.extra_bonus = {{.reward_type = "ITEM", .item_id = 1, .count = 1}};
  Open();
  Play(R"(
    wait 2
    tap ExtraBonus/TapOn
    expect text "MAX"
    expect not object Win
    until object Lightning 7
    wait 0.12
    tap Lose/TapOn
    until dialog BattleRetryDlg)");
  EXPECT_EQ(user_.GetStageClearInfo(1), Define::BattleDifficulty::NONE);
}

// The boss keeps 2000 of 8000 hit points, which reads as 25%. Of the 63 seconds, 60 pass before
// the screen opens, so it starts near 3 and must stop at zero during the four-second wait.
TEST_F(ResultScreen, ARaidShowsTheBossAndCountsDownToZero) {
  StorePictures(30001);
  shared_.raidInfoData = {
      .boss_id = 30001, .level = 4, .remain_time = 63, .timeStamp = DeviceClock::Now()};
  shared_.raidBattleResultData.emplace();
  shared_.raidBattleResultData->boss_hp = kBossHp / 4;
  shared_.raidBattleResultData->score = 6000;
  DeviceClock::Advance(60);
  Open(BattleType::RAID);
  Play(R"(
    expect text "0時間00分02秒"
    expect text "25%"
    expect text "6,000"
    wait 4
    expect text "0時間00分00秒"
    tap RaidLose/TapOn)");
  EXPECT_TRUE(GoesHome());
}

TEST_F(ResultScreen, ARaidWithoutItsDataCanBeLeft) {
  OpenAndTap(BattleType::RAID);
  EXPECT_TRUE(GoesHome());
}

// The helper is chosen on purpose: after a stage it would bring up the friend request, while here
// a single tap must lead home.
TEST_F(ResultScreen, AnEndlessBattleOffersNeitherFriendNorRetry) {
  ChoosePaidHelper();
  OpenAndTap(BattleType::INFINITY_BATTLE);
  EXPECT_TRUE(GoesHome());
}

TEST_F(ResultScreen, FriendAndEndlessBattlesGoHomeWonOrLost) {
  for (const BattleType type : {BattleType::INFINITY_BATTLE, BattleType::FRIEND_BATTLE}) {
    for (const int outcome : {0, 1}) {
      SCOPED_TRACE(fmt::format("type {} result {}", static_cast<int>(type), outcome));
      result_.battle_result = outcome;
      OpenAndTap(type);
      // The wait gives a late dialog time to appear before its absence is checked.
      Play("wait 1\nexpect not dialog BattleRetryDlg\nexpect not dialog RewardClearBonusDlg");
      EXPECT_TRUE(GoesHome());
    }
  }
}

TEST_F(ResultScreen, DuringTheTutorialAWinLeadsStraightHome) {
  user_.TutorialStep = 20;
  OpenAndTap();
  EXPECT_TRUE(GoesHome());
}

TEST_F(ResultScreen, APaidHelperBecomesAFriendForAVideo) {
  ChoosePaidHelper();
  Open();
  Play(R"(
    until tappable RequestFriendDlg/Yes
    wait 0.5
    tap RequestFriendDlg/Yes
    until text "が助っ人になったゾ"
    wait 0.5
    tap DefaultOk/Ok
    wait 1
    tap Win/TapOn
    until dialog RewardClearBonusDlg)");
  // The helper is still in the shared data, as no retry was started.
  EXPECT_TRUE(user_.IsFriend(shared_.selectHelperInfo->helperId_));
}

// Leaves each case with the clear bonus accepted and its video running, just when the video can be
// closed.
class ResultClearBonus : public ResultTest {
 protected:
  ResultClearBonus() {
    OpenAndTap();
    Play("wait 0.5\ntap Playvideo\nuntil tappable CloseVideo");
  }
};

TEST_F(ResultClearBonus, AWatchedVideoPays) {
  Play(R"(
    until dialog RewardClearDlg
    wait 0.5
    tap RewardClearDlg/Ok
    until dialog BattleRetryDlg)");
}

// The six seconds make sure that no reward turns up late, after the retry dialog has opened.
TEST_F(ResultClearBonus, AVideoClosedEarlyCountsAsNo) {
  Play(R"(
    tap CloseVideo
    until dialog BattleRetryDlg
    wait 6
    expect not dialog RewardClearDlg)");
}

// The video plays on without the network and its answer fails. The error dialog holds back the
// retry dialog until the player cancels.
TEST_F(ResultClearBonus, AFailedAnswerCountsAsNoOnceItIsGivenUp) {
  Play(R"(
    network off
    until dialog NetworkErrorDlg
    wait 0.5
    expect not dialog BattleRetryDlg
    network on
    tap NetworkErrorDlg/Cancel
    until dialog BattleRetryDlg)");
}

// How the end answer's extra bonus reads, and what the screen makes of it.
struct ExtraBonusCase {
  const char* name;
  const char* answer;     // the end row as the server sends it
  // A null pointer and "None" differ: "None" is the icon of a view that opens on an empty list.
  const char* shownIcon;  // in the bonus view, or none when the view stays shut
  int freeCoin;           // after the screen has opened
};

void PrintTo(const ExtraBonusCase& bonus, std::ostream* out) {
  *out << bonus.name;
}

class ResultExtraBonus : public ResultScreen, public testing::WithParamInterface<ExtraBonusCase> {};

TEST_P(ResultExtraBonus, OpensForAnyListTheAnswerCarriesAndTheScreenGoesOn) {
  const ExtraBonusCase& bonus = GetParam();
  user_.FreeCoin = 100;
  // The stage's own coins would also change the balance, so just the extra bonus may move it from
  // 100.
  std::erase_if(result_.reward, [](const Reward& reward) { return reward.reward_type == "COIN"; });
  result_.extra_bonus = json::Read<rows::BattleEnd>(bonus.answer).extra_bonus;
  // An absent list and a null both leave the optional unset, while an empty list sets it.
  EXPECT_EQ(result_.extra_bonus.has_value(), bonus.shownIcon != nullptr);
  Open();
  EXPECT_EQ(user_.FreeCoin, bonus.freeCoin);
  Play("tap TapOn\nwait 1");
  if (bonus.shownIcon) {
    Play("expect object ExtraBonus");
    for (const char* icon : {"None", "Coin", "Item", "Unit"}) {
      // Compares as text, since two plain char pointers would compare by address. Exactly one of
      // the four icons may show.
      const std::string seen = std::string_view(icon) == bonus.shownIcon ? "" : "not ";
      Play(fmt::format("expect {}object LargeBonus/{}", seen, icon));
    }
    Play("tap ExtraBonus/TapOn\nwait 1");
  }
  Play("expect not object ExtraBonus\nwait 2\ntap TapOn\nuntil dialog RewardClearBonusDlg");
}

INSTANTIATE_TEST_SUITE_P(
    AbsentEmptyOrFilled, ResultExtraBonus,
    testing::Values(
        ExtraBonusCase{"Absent", R"({"unit":[]})", nullptr, 100},
        ExtraBonusCase{"Null", R"({"extra_bonus":null})", nullptr, 100},
        ExtraBonusCase{"Empty", R"({"extra_bonus":[]})", "None", 100},
        ExtraBonusCase{
            "Filled",
            R"({"extra_bonus":[{"reward_type":"COIN","coin_free":900,"reward_count":800}]})",
            "Coin", 900},
        // An answer may name the kind in lower case, as every reader of a kind allows.
        ExtraBonusCase{
            "LowerCase",
            R"({"extra_bonus":[{"reward_type":"coin","coin_free":900,"reward_count":800}]})",
            "Coin", 900}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
