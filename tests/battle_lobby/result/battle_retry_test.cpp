// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/result/result_test.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "network/models/keys.h"
#include "network/models/unit_models.h"
#include "platform/time/device_clock.h"
#include "platform/web/network.h"
#include "platform/wire/http.h"

namespace {

// Plays the retry dialog of a lost battle, from the tap on Yes to either a started battle or the
// way home. The helpers prepare the server's records and the result first, then open the screen,
// then answer its dialogs. A battle token in the set-up record shows that the server accepted the
// start, so the cases that must stop check that it is still empty. The parameterized cases bring
// about their failure only after Yes, while the chain of requests is under way.
class ResultRetry : public ResultTest {
 protected:
  // A lost battle goes straight to the retry dialog, without the clear bonus that a win offers
  // first.
  void AskForRetry() {
    result_.battle_result = 0;
    OpenAndTap();
    Play("wait 0.5");
  }

  void Retry() {
    AskForRetry();
    Play("tap BattleRetryDlg/Yes");
  }

  // Empties both the server's record and the player row in the result. It must run before the
  // screen opens, because Open copies the result.
  void TakeStamina() {
    host_->WriteRecord("heart", "0");
    result_.player.heart = 0;
  }

  void RetryWithoutStamina() {
    TakeStamina();
    Retry();
  }

  void Answer(std::string_view text, std::string_view button) {
    Play(fmt::format("until text \"{}\"\nwait 0.5\ntap {}", text, button));
  }

  // Fetched anew at each call, so a record that is replaced during the retry is not missed.
  static std::shared_ptr<BattleSettingData> SetUpRecord() {
    return BattleDataController::Instance().GetBattleSettingData();
  }
  static bool IsAccepted() { return !SetUpRecord()->GetBattleToken().empty(); }
};

TEST_F(ResultRetry, StartsAtTheResultsDifficultyWithoutTheHelper) {
  shared_.selectDifficulty = 3;
  AskForRetry();
  // Set only after the result screen has been tapped, so it can bring up no friend request there.
  // The retry itself must drop it.
  shared_.selectHelperInfo = std::make_shared<HelperInfo>();
  Play("tap BattleRetryDlg/Yes");
  ASSERT_TRUE(RunUntil(IsAccepted));
  EXPECT_TRUE(SetUpRecord()->IsIntergrityData());
  EXPECT_EQ(SetUpRecord()->GetStageBattleDifficulty(), Define::BattleDifficulty::NORMAL);
  EXPECT_FALSE(SetUpRecord()->GetFriendTeamData());
  EXPECT_FALSE(shared_.selectHelperInfo);
  EXPECT_TRUE(LeavesFor(Define::SceneIndex::BATTLE_LOADING_SCENE));
}

TEST_F(ResultRetry, AResentServerTimeStartsOneBattle) {
  AskForRetry();
  int starts = 0;
  // Counts by the function's name in the request body, so other requests of the chain do not
  // matter.
  Network::Get().onSend = [&starts](const wire::Request& request) {
    if (request.body.find("stage_battle_start") != std::string::npos) ++starts;
  };
  Play(
      "network off\ntap BattleRetryDlg/Yes\nuntil dialog NetworkErrorDlg\nwait 1\nnetwork on\n"
      "tap NetworkErrorDlg/Retry");
  ASSERT_TRUE(RunUntil(IsAccepted));
  EXPECT_TRUE(LeavesFor(Define::SceneIndex::BATTLE_LOADING_SCENE));
  Network::Get().onSend = {};
  EXPECT_EQ(starts, 1);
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
  // Lowers the limit that the game itself reads, so one owned unit already fills the box.
  ScCommValuse::Get().maxLimitUnitCount = 1;
  Retry();
  Answer("これ以上キャラを増やせないゾ", "DefaultOk/Ok");
  EXPECT_TRUE(GoesHome());
}

TEST_F(ResultRetry, AStageWithoutWavesGoesHomeUnstarted) {
  // Only the shared selection changes; the result still names stage 1.
  shared_.selectStage = 9999;
  Retry();
  Answer("見つからないゾ", "DefaultOk/Ok");
  EXPECT_TRUE(GoesHome());
  EXPECT_FALSE(IsAccepted());
}

// A retry that cannot start: how it is brought about, and what the player does after "Yes".
class ResultRetryStop;
// The member pointer needs the fixture's name before its definition, and the fixture needs this
// type as its parameter, hence the forward declaration.
struct RetryStop {
  std::string name;
  bool withoutStamina;
  std::string prelude;  // after "Yes", before `arrange`
  void (ResultRetryStop::*arrange)();
  std::string script;
};

void PrintTo(const RetryStop& stop, std::ostream* out) {
  *out << stop.name;
}

// The arranging methods are public because the table of cases below takes their addresses from
// outside the class.
class ResultRetryStop : public ResultRetry, public testing::WithParamInterface<RetryStop> {
 public:
  void Nothing() {}
  // Fills only the server's record. The player's loaded list stays short, so the game goes on and
  // the server is the one to refuse.
  void FillUnitBox() {
    auto crowd = json::Read<PlayerUnitModel>(*host_->ReadRecord(UserKey::kUnit));
    crowd.field.resize(ScCommValuse::Get().maxLimitUnitCount);
    host_->WriteRecord(UserKey::kUnit, json::Write(crowd));
  }
  void FailTableRead() { host_->FailCall(1, "read_title_data"); }
  void GoOffline() { Play("network off"); }
  // A heart video stamped with the present moment is still cooling down. The list may be empty, so
  // a row is added first.
  void CoolVideo() {
    auto& times = user_.player_video_cooldown_list.field;
    if (times.empty()) times.emplace_back();
    times.front().shop_heart = DeviceClock::UtcNow().ToString();
  }
  // The watched video's mission count is written first.
  void FailStaminaWrite() { host_->FailCall(2, "write_user_data"); }
};

// Stops while the video is running, so a failure arranged next counts its calls from there.
constexpr char kOfferVideo[] =
    "until text \"動画を見てペタロをゲットする？\"\nwait 0.5\ntap DefaultYesNo/Yes\n"
    "until tappable CloseVideo";
constexpr char kCloseMessage[] = "until dialog DefaultOk 40\nwait 0.5\ntap DefaultOk/Ok";

// Stamina goes before the screen opens, the failure comes after Yes and its prelude. Closing the
// video early shows no message, so that script has nothing to confirm.
TEST_P(ResultRetryStop, GoesHomeAfterItsMessage) {
  if (GetParam().withoutStamina) TakeStamina();
  AskForRetry();
  Play("tap BattleRetryDlg/Yes\n" + GetParam().prelude);
  (this->*GetParam().arrange)();
  Play(GetParam().script);
  EXPECT_TRUE(GoesHome());
  EXPECT_FALSE(IsAccepted());
}

INSTANTIATE_TEST_SUITE_P(
    Retry, ResultRetryStop,
    testing::Values(
        RetryStop{"ServerUnitCap", false, "", &ResultRetryStop::FillUnitBox,
                  std::string("until text \"これ以上キャラを増やせないゾ\"\n") + kCloseMessage},
        RetryStop{"FailedTableRead", false, "", &ResultRetryStop::FailTableRead, kCloseMessage},
        // Without the server's time the chain goes on, and stops at its next request.
        RetryStop{"Offline", false, "", &ResultRetryStop::GoOffline,
                  "until dialog NetworkErrorDlg\nwait 0.5\ntap NetworkErrorDlg/Cancel\n"
                  "until dialog DefaultOk\nnetwork on\nwait 0.5\ntap DefaultOk/Ok"},
        RetryStop{"CoolingVideo", true, "", &ResultRetryStop::CoolVideo,
                  std::string("until text \"ペタロが足りないゾ\"\n") + kCloseMessage},
        RetryStop{"VideoClosedEarly", true, kOfferVideo, &ResultRetryStop::Nothing,
                  "tap CloseVideo"},
        RetryStop{"FailedStaminaWrite", true, kOfferVideo, &ResultRetryStop::FailStaminaWrite,
                  kCloseMessage}),
    [](const auto& info) { return info.param.name; });

}  // namespace
