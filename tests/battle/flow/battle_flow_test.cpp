// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>

#include "battle/flow/game_manager.h"
#include "battle/sides/player_controller.h"
#include "battle/stage/camera_controller.h"
#include "battle/units/moveable_unit.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/time_scale_controller.h"
#include "framework/player/user_info_manager.h"
#include "network/models/keys.h"
#include "network/models/mission_models.h"
#include "platform/engine/game_time.h"
#include "platform/json/json.h"
#include "platform/time/device_clock.h"
#include "support/battle_test.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class BattleFlowTest : public BattleTest {
 protected:
  // Answers are awaited inside the condition, so a request sent in one frame is answered before
  // the result is looked for. A failed ASSERT leaves only this helper, and the calling test runs
  // on.
  void AwaitResult() {
    ASSERT_TRUE(RunUntil([this] {
      host_->WaitForAnswers();
      return GlobalSceneDataManager::Instance().battleResultData.has_value();
    }));
  }

  void Lose() {
    FellTower(Players());
    Play("until object LoseSet\nwait 1");
  }

  // Not a pure query: it saves the log before asking whether the battle is complete.
  static bool IsLogClosed() {
    BattleLog& log = *BattleDataController::Instance().GetCurrentBattleLog();
    log.TemporarySave();
    return log.IsBattleComplete();
  }

  // Built from the enumerator's number, so the expectations follow if the enum is renumbered.
  static std::string Result(Define::BattleResult result) {
    return "\"battle_result\":" + std::to_string(static_cast<int>(result));
  }
};

TEST_F(BattleFlowTest, TapsWinAStageAndOneEndRequestGoesOut) {
  waves_.enemyTowerMaxHP_ = 200;
  AddWave(kBlot, 1, 2, 3);
  EnterBattle();
  Play("keep-tapping Slot0 Slot1 Slot2 until object WinSet 120");
  AwaitResult();

  // ElementsAre with one matcher also fails when a second end request was sent.
  EXPECT_THAT(Sent("stage_battle_end"), ElementsAre(HasSubstr(Result(Define::BattleResult::WIN))));
  const GlobalSceneDataManager& global = GlobalSceneDataManager::Instance();
  EXPECT_EQ(global.battleResultData.value().stage_id, 1);
  EXPECT_EQ(global.statePreviousStage, StatePreviousStage::completeLastStage);
}

// A stage counts towards missions only once the tutorial is over.
TEST_F(BattleFlowTest, StageMissionsCountOnlyAfterTheTutorial) {
  struct Case {
    Define::BattleType type;
    int tutorialStep;
    int clears;
  };
  // The two rows stand on either side of the limit: the last tutorial step counts nothing, the end
  // step itself already counts.
  const Case cases[] = {{Define::BattleType::STAGE, Define::Constants::TUTORIAL_END_STEP - 1, 0},
                        {Define::BattleType::STAGE, Define::Constants::TUTORIAL_END_STEP, 1}};
  for (const Case& row : cases) {
    const auto counters = [this] {
      host_->WaitForAnswers();
      const auto stored = host_->ReadRecord(UserKey::kMissionRecord);
      // A player without a stored record has totals of zero.
      return stored ? json::Read<MissionRecord>(*stored).field.at(0) : rows::MissionTotals{};
    };
    // Both passes share one host, so the second starts with the first one's clears in the record;
    // only the difference tells what this battle added.
    const rows::MissionTotals before = counters();
    waves_.enemyTowerMaxHP_ = 200;
    AddWave(kBlot, 1, 2, 3);
    EnterBattle(row.type);
    // Set once the battle is loaded, while TheTutorialCannotBeLostOrLeft sets it before loading:
    // here only the counting at the end is tested.
    UserInfoManager::Instance().TutorialStep = row.tutorialStep;
    Play("keep-tapping Slot0 Slot1 Slot2 until object WinSet 120");
    AwaitResult();
    Play("wait 1");
    EXPECT_EQ(counters().stage_clear - before.stage_clear, row.clears) << row.tutorialStep;
    // Otherwise the next pass's AwaitResult would return at once with this battle's result.
    GlobalSceneDataManager::Instance().battleResultData.reset();
  }
}

TEST_F(BattleFlowTest, TheFirstOutcomeStandsWhateverTheCameraDoesNext) {
  EnterBattle();
  FellTower(Enemies());
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance().HasOutcome(); }));
  // The player's tower is reported fallen after the win has been settled. Neither this nor the
  // camera moves after it may turn the win into a loss or send a second request.
  GameManager::Instance().NotifyTowerDestroy(Players());
  CameraController::OfScene().FocusPlayerUnit(Vec3(0));
  CameraController::OfScene().FocusStageAll({});
  Play("until object WinSet");
  AwaitResult();
  EXPECT_THAT(Sent("stage_battle_end"), ElementsAre(HasSubstr(Result(Define::BattleResult::WIN))));
}

TEST_F(BattleFlowTest, StonesContinueALostStage) {
  OwnStones(100);
  EnterBattle();
  Play("tap SpeedUpButton");
  Lose();
  // The loss closes the log, and the continue has to open it again, as the second check below
  // expects.
  EXPECT_TRUE(IsLogClosed());
  EXPECT_EQ(Time::Scale(), 0);
  Play("expect text \"時間\"\ntap DiamondBtn");
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance().IsGamePlaying(); }));

  // The price is read from the game's own values, so the test holds when it changes.
  EXPECT_EQ(UserInfoManager::Instance().TotalSeal(), 100 - ScCommValuse::Get().stageContinueSeal_);
  EXPECT_EQ(Players().GetTowerUnit()->GetHp(), status_.tower_hp);
  EXPECT_FALSE(IsLogClosed());
  // The scale is back to normal although SpeedUpButton was tapped before the loss.
  Play("until tappable ArrowLeft\nwait 5");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleFlowTest, TooFewStonesLeadToTheShopQuestionAndGivingUpReportsALoss) {
  OwnStones(0);
  EnterBattle();
  Lose();
  // Answering No goes back to the offer, from where GiveUpButton can still be tapped.
  Play("tap DiamondBtn\nuntil text \"夢の石が足りないゾ\"\nwait 1\ntap No\nwait 1");
  Play("tap GiveUpButton");
  AwaitResult();
  EXPECT_THAT(Sent("stage_battle_end"), ElementsAre(HasSubstr(Result(Define::BattleResult::LOSE))));
  // The offer holds time at scale 0, as StonesContinueALostStage shows; giving up has to release
  // it.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleFlowTest, AVideoContinuesOnlyOnce) {
  EnterBattle();
  FellTower(Players());
  // From its first frame the offer shows the video and not the stones.
  Play("until object LoseSet\nexpect tappable VideoBtn\nexpect not object DiamondBtn\nwait 1");
  Play("tap VideoBtn\nkeep-tapping Close until not object LoseSet 90\nwait 30");
  EXPECT_EQ(GameManager::Instance().GetContinueCount(), 1);
  // The first continue used up the video, so this second loss must offer stones instead.
  Lose();
  Play("expect tappable DiamondBtn\nexpect not object VideoBtn");
}

// The profile's countdown stood still while the game did not run; the server's clock says the wait
// is over, so the video is offered.
TEST_F(BattleFlowTest, TheVideoIsOfferedOnceTheServerSaysItsWaitIsOver) {
  EnterBattle();
  UserInfoManager& user = UserInfoManager::Instance();
  // By its own state the game would have to wait 600 more seconds. The offer has to ask the server
  // and put isVideo right.
  user.isVideo = false;
  user.remain_time_video_battle_loose = 600;
  Lose();
  Play("expect tappable VideoBtn\nexpect not object DiamondBtn");
  EXPECT_TRUE(user.isVideo);
}

TEST_F(BattleFlowTest, PauseStopsTheBattleAndRetiringLeavesNoTimeScaleBehind) {
  EnterBattle();
  Play("wait 0.5\ntap PauseButton\nwait 0.1");
  // Read when the pause has begun, so that any later growth would have happened during it.
  const int resource = PlayerController::Instance().GetCurrentSigen();
  Play("tap retireButton\nwait 1\ntap No\nwait 1");
  EXPECT_EQ(PlayerController::Instance().GetCurrentSigen(), resource);
  Play("tap ResumeButton\nwait 1");
  // The resource grows again, which shows that the equality above came from the pause and not from
  // a full or idle store.
  EXPECT_GT(PlayerController::Instance().GetCurrentSigen(), resource);

  // A cinematic has stopped time on top of the pause. If retiring released only the pause's own
  // scale, the lobby would stand still at 0.
  TimeScaleController::AddTimeScale(TimeScaleController::kCinematic, 0);
  Play("pause\nresume\ntap retireButton\nwait 1\ntap Yes\nuntil scene Lobby");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(Sent("stage_battle_end"),
              ElementsAre(HasSubstr(Result(Define::BattleResult::RETIRE))));
  // A retirement is reported to the server but leaves no result for the next scene to show.
  EXPECT_FALSE(GlobalSceneDataManager::Instance().battleResultData);
}

TEST_F(BattleFlowTest, TheTutorialCannotBeLostOrLeft) {
  // EnterBattle is split in two here, because the tutorial step has to be set before the scene
  // loads.
  PrepareBattle();
  UserInfoManager::Instance().TutorialStep = 0;
  LoadBattleScene();
  FellTower(Players());
  // In other battles leaving the app and coming back opens the pause dialog, as
  // RunningOutInThePauseReturnsHomeWithoutAResult relies on; in the tutorial it must not.
  Play("wait 3\npause\nresume\nexpect not object PauseDlg\nexpect not object SpeedUpButton");
  Play("tap PauseButton\nexpect not tappable retireButton");
}

TEST_F(BattleFlowTest, HurryUpComesEveryMinuteAndTheThirdHalvesHitPoints) {
  // A million hit points keep the lone enemy from ending the battle within the three minutes.
  status_.tower_hp = 1'000'000;
  AddWave(kBlot, 1, 1, 1);
  EnterBattle();
  Play("wait 2");
  Unit& blot = *Enemies().GetClosestUnit();
  const int hp = blot.GetHp();
  for (int phase = 1; phase <= 3; ++phase) {
    // Checked at the start of each phase, so redAlert may appear only after the third. The sign is
    // due at about 60, 120 and 180 seconds.
    Play("expect not object redAlert\nuntil object hurryUp 60");
    EXPECT_NEAR(Time::Now() - 60 * phase, 0, 3) << phase;
    // The sign has to go before the next round, or the next wait would be met by the same one.
    Play("until object Warning\nuntil not object hurryUp");
  }
  Play("expect object redAlert");
  // Integer division rounds the loss down: a unit with 101 hit points loses 50 and keeps 51.
  EXPECT_EQ(blot.GetHp(), hp - hp / 2);
}

// The red overlay stays until the next phase, and a continue starts the three phases afresh.
TEST_F(BattleFlowTest, AContinueStartsTheHurryUpAfresh) {
  status_.tower_hp = 1'000'000;
  EnterBattle();
  // 181 seconds lie just past the third phase, so the overlay is up when the tower falls.
  Play("wait 181\nuntil not object hurryUp\nexpect object redAlert");
  FellTower(Players());
  Play("until object LoseSet\nwait 1");
  Play("tap VideoBtn\nkeep-tapping Close until not object LoseSet 90");
  // The game's clock is not reset by a continue, so the new phases are measured from here.
  const float continuedAt = Time::Now();
  Play("expect object redAlert\nuntil object hurryUp 61\nexpect not object redAlert");
  EXPECT_NEAR(Time::Now() - continuedAt, 60, 3);
  // Starts at 2, since the first phase after the continue was checked above.
  for (int phase = 2; phase <= 3; ++phase)
    Play("until not object hurryUp\nuntil object hurryUp 60");
  Play("until object redAlert 10");
  EXPECT_NEAR(Time::Now() - continuedAt, 180, 6);
}

TEST_F(BattleFlowTest, AnEndlessBattleGivesUpByItselfAndScoresItsPhases) {
  AddWave(kBlot, 1, 1, 1, {{"previousSpawnsCompleted"}});
  EnterBattle(Define::BattleType::INFINITY_BATTLE);
  Play("wait 1");
  FellTower(Players());
  Play("until object RaidLoseSet");
  AwaitResult();
  // The old road sends "score=100xx" in Base64: one phase, and a few seconds.
  EXPECT_THAT(Sent("infinity_battle_end"), ElementsAre(HasSubstr("c2NvcmU%3D=MTAw")));
}

TEST_F(BattleFlowTest, AnEventBattleKnowsNoHurryUpAndNoContinue) {
  EnterBattle(Define::BattleType::EVENT);
  // One second past the first minute, when a stage would show the sign.
  Play("wait 61\nexpect not object hurryUp");
  FellTower(Players());
  Play("until object RaidLoseSet");
  ASSERT_TRUE(RunUntil([this] { return !Sent("event_battle_end").empty(); }));
  EXPECT_THAT(Sent("event_battle_end"), ElementsAre(HasSubstr(Result(Define::BattleResult::LOSE))));
}

class RaidBattleTest : public BattleFlowTest {
 protected:
  static constexpr int kBoss = 30001;

  // The boss has 70,000 of its 100,000 hit points left, and the clock starts at the given seconds.
  // SetRaidBoss has to come between preparing and loading the battle.
  void EnterRaid(int seconds) {
    AddWave(kBoss, 1, 1, 1);
    PrepareBattle(Define::BattleType::RAID).SetRaidBoss(kBoss, 1, 100'000, 70'000, seconds);
    LoadBattleScene();
  }
};

TEST_F(RaidBattleTest, TheClockEndsItAsALossThatScoresTheDamageDone) {
  EnterRaid(75);
  Play("expect text \"01:15\"\nexpect text \"/100,000\"\nexpect not object SpeedUpButton");
  Play("expect object RaidAutoPlayButton\nwait 2");
  // 70,000 less 30,000 leaves the 40,000 awaited below, and the damage done becomes the score.
  Enemies().GetMoveableUnitList().at(0)->Damage(30'000);
  // Jumps 100 seconds on a clock that started at 75; it must show zero and nothing negative.
  Play("until text \"40,000\"\nclock +100\nuntil object RaidLoseSet\nexpect text \"00:00\"");
  AwaitResult();
  EXPECT_THAT(Sent("raid_battle_end").front(), HasSubstr("\"score\":30000"));
}

TEST_F(RaidBattleTest, AFallenBossWinsEvenIfTheClockRunsOutRightAfter) {
  EnterRaid(75);
  Play("wait 2");
  // More than the boss has left: the score stops at its 70,000 and does not count the excess.
  Enemies().GetMoveableUnitList().at(0)->Damage(99'999);
  // The win must be settled before the clock jumps, as the order of the two is what is tested.
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance().HasOutcome(); }));
  Play("clock +100\nuntil object WinSet");
  AwaitResult();
  EXPECT_THAT(Sent("raid_battle_end"), ElementsAre(HasSubstr("\"score\":70000")));
}

TEST_F(RaidBattleTest, ARetirementBeforeTheBossAppearsScoresNothing) {
  // The boss is due after 100 seconds and the retirement comes within a few, so no damage can have
  // been done. EnterRaid would bring it in without the delay.
  AddWave(kBoss, 1, 1, 1, {{"delay", 100}});
  PrepareBattle(Define::BattleType::RAID).SetRaidBoss(kBoss, 1, 100'000, 70'000, 180);
  LoadBattleScene();
  Play("wait 1\ntap PauseButton\nwait 0.5\ntap retireButton\nwait 1\ntap Yes\nuntil scene Lobby");
  EXPECT_THAT(Sent("raid_battle_end"), ElementsAre(HasSubstr("\"score\":0,")));
}

// The device's clock runs on behind the pause, so the time can be up before the player is back.
TEST_F(RaidBattleTest, AClockResumedLateStopsAtZero) {
  EnterRaid(180);
  Play("tap PauseButton\nuntil object RemainTime\nclock +300\ntap ResumeButton");
  Play("expect text \"00:00\"\nexpect not text \"-\"\nuntil object RaidLoseSet");
  AwaitResult();
  EXPECT_THAT(Sent("raid_battle_end"), ElementsAre(HasSubstr(Result(Define::BattleResult::LOSE))));
}

TEST_F(RaidBattleTest, TheServerCorrectsAClockThatIsFarOff) {
  EnterRaid(60);
  // The local clock starts at 60 seconds and the server's shows about three minutes. Only a
  // corrected clock can read 02:5x after the pause.
  Play("tap PauseButton\nuntil object RemainTime\ntap ResumeButton\nuntil text \"02:5\" 3");
}

// The server's clock shows about three minutes here; a quarter of a minute off is left alone.
TEST_F(RaidBattleTest, AClockCloseToTheServersKeepsItsOwnTime) {
  // 165 seconds are 02:45, so the clock's own time reads 02:4x after this short pause, while one
  // set to the server's would read 02:5x.
  EnterRaid(165);
  Play("tap PauseButton\nuntil object RemainTime\ntap ResumeButton\nwait 1");
  Play("expect text \"02:4\"\nexpect not text \"02:5\"");
}

TEST_F(RaidBattleTest, RunningOutInThePauseReturnsHomeWithoutAResult) {
  EnterRaid(180);
  Play("pause\nresume\nuntil object RemainTime");
  // Time stands still in the battle as well, yet the raid's clock must run out and the way home
  // must restore the scale to 1.
  TimeScaleController::AddTimeScale(TimeScaleController::kCinematic, 0);
  Play("until text \"タイムオーバーだゾ！\" 190\nwait 1\ntap Ok\nuntil scene Lobby");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Sent("raid_battle_end").empty());
}

// Each fight needs an engine of its own, so the test makes this fixture itself.
class Replay : public BattleTest {
 public:
  // Where everyone stands, and how hurt they are, after the same taps.
  std::vector<std::pair<float, int>> Fight() {
    AddWave(kBlot, 2, 20, 2);
    EnterBattle();
    for (int i = 0; i < 20; ++i) Play("tap Slot0\ntap Slot2\nwait 1");
    std::vector<std::pair<float, int>> state;
    for (const UnitManager* side : {&Players(), &Enemies()}) {
      for (const Ref<Unit>& unit : side->GetUnitList()) {
        // Both coordinates go into one number, which the test compares exactly: the slightest
        // drift in a position counts as a different battle.
        state.emplace_back(unit->GetPosition().x + unit->GetPosition().y, unit->GetHp());
      }
    }
    return state;
  }

 private:
  // testing::Test leaves this pure virtual; the empty body lets the test create the fixture
  // directly. gtest then calls no SetUp or TearDown, so construction and destruction have to do
  // all the work.
  void TestBody() override {}
};

TEST(BattleReplay, TheSameSeedAndTapsGiveTheSameBattle) {
  // Each temporary dies at the end of its own line, so the first engine is gone before the second
  // is built.
  const auto first = Replay().Fight();
  const auto second = Replay().Fight();
  // Two empty lists would be equal too; this makes sure that units were on the field.
  EXPECT_GT(first.size(), 4);
  EXPECT_EQ(first, second);
}

}  // namespace
