// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/battle_data_controller.h"
#include "battle_lobby/battle_lobby_test.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/models/keys.h"
#include "network/models/unit_models.h"
#include "platform/engine/clog.h"
#include "platform/time/device_clock.h"
#include "server/functions/context.h"
#include "server/functions/raids/raid_board.h"
#include "server/server.h"

namespace {

// Follows a start from the tap to the finished set-up, for stages, events and raids, and breaks
// the chain at one point after another: local checks, table reads, the server's refusals, a lost
// network, missing stamina. Where the player stays in the lobby after a refusal,
// ExpectStartStillWorks taps the button again to prove that it was freed. Raid tests go through
// OpenRaidLobby, which puts a raid on the local server before the lobby opens. What a start has
// produced is read through SetUpRecord.
constexpr char kStart[] = "stage_battle_start";
constexpr char kCloseMessage[] = "keep-tapping DefaultOk/Ok until not dialog DefaultOk";

class BattleStartChainTest : public BattleLobbyTest {
 protected:
  // Needs a start that has already made its set-up, since the pointer is followed without a check.
  static BattleSettingData& SetUpRecord() {
    return *BattleDataController::Instance().GetBattleSettingData();
  }

  // The lobby's list names the wrong boss.
  void OpenRaidLobby(const std::function<void(server::Raid&)>& change = {}) {
    // Brings the player to exactly the lowest level for raids, before the lobby is opened.
    SetRecord(UserKey::kLevel, ScCommValuse::Get().minRaidLevel_);
    server::Raid raid = {.uuid = "raid",
                         .raid_id = 1,
                         .finder_id = backend::PlayerId(),
                         .hp = 700,
                         .ends_at = DeviceClock::UtcNow().AddHours(1)};
    // The change is made before the save, so the board only gets the altered raid.
    if (change) change(raid);
    host_->LocalServer().ActAs(backend::PlayerId(), [&raid](server::Context& context) {
      server::RaidBoard(context).Save(raid);
    });
    GlobalSceneDataManager::Instance().currentBattleType = Define::BattleType::RAID;
    // The lobby is told boss 30002, while the raid on the server is fought against 30001. A set-up
    // that names 30001 must therefore have it from the server.
    GlobalSceneDataManager::Instance().raidInfoData = {
        .raid_id = 1, .raid_uuid = "raid", .boss_id = 30002};
    OpenLobby();
  }

  // A button that an earlier refusal left blocked would keep the lobby from its send-off, and the
  // wait would fail here.
  void ExpectStartStillWorks() {
    Play("tap StartButton");
    AwaitSendOff();
  }
};

TEST_F(BattleStartChainTest, AStageStartFillsTheSetUp) {
  OpenLobby();
  ExpectStartStillWorks();

  const TeamDataPtr team = UserInfoManager::Instance().GetMyTeam();
  for (int slot = 0; slot < PlayerTeamData::MAX_UNIT_SLOT; ++slot) {
    const UnitDataPtr fighter = SetUpRecord().GetPlayerUnitData().at(slot);
    // An empty slot gives a null unit and is compared as 0, the value that the team's id list must
    // hold for it.
    EXPECT_EQ(fighter ? fighter->UniqueID : 0, team->myTeamUnitListByUniqueId[slot]);
  }
  EXPECT_FALSE(SetUpRecord().GetBattleToken().empty());
  EXPECT_GT(SetUpRecord().GetUserStatusForBattle().tower_hp, 0);
  EXPECT_FALSE(SetUpRecord().GetFriendTeamData());
}

TEST_F(BattleStartChainTest, AnEventHasItsOwnLayoutAndWaves) {
  GlobalSceneDataManager& chosen = GlobalSceneDataManager::Instance();
  chosen.currentBattleType = Define::BattleType::EVENT;
  chosen.selectEventId_ = 3;  // the spring's, which runs on the day that the test plays
  chosen.selectEventStep_ = 1;
  OpenLobby();
  Play("expect object RewardItem\nexpect not object Difficulties\nexpect not object RaidButton");
  ExpectStartStillWorks();
  EXPECT_EQ(SetUpRecord().GetBattleType(), Define::BattleType::EVENT);
  EXPECT_EQ(CountSent("event_battle_start"), 1);
}

TEST_F(BattleStartChainTest, ARaidIsFoughtAgainstTheServersBoss) {
  OpenRaidLobby();
  Play("expect not object StageInfo\ntap RaidStartButton");
  AwaitSendOff();
  EXPECT_EQ(SetUpRecord().GetRaidBossUnitID(), 30001);
  // 700 is what OpenRaidLobby saved as the raid's remaining hit points, so the set-up carries the
  // raid's state and not a fresh boss.
  EXPECT_EQ(SetUpRecord().GetRaidBossCurrentHp(), 700);
}

TEST_F(BattleStartChainTest, ARaidThatHasEndedSendsThePlayerHome) {
  OpenRaidLobby();
  // The raid ends 3600 seconds after it was made. Moving the clock by 4000 puts the tap past that
  // end, while the lobby was opened before it.
  Play(
      "clock +4000\ntap RaidStartButton\nuntil text \"タイムオーバーだゾ！\"\n"
      "keep-tapping DefaultOk/Ok until scene Lobby");
}

TEST_F(BattleStartChainTest, ARaidTakenOrNotYetRejoinableSendsThePlayerHome) {
  // Ten minutes keep both refusals in force when the button is tapped, and still lie within the
  // raid's hour.
  const DateTime later = DeviceClock::UtcNow().AddMinutes(10);
  const std::vector<std::pair<std::string, std::function<void(server::Raid&)>>> refusals = {
      {"他の人が既に参加しているゾ",
       [later](server::Raid& raid) { raid.attack = {"someone-else", "token", later}; }},
      {"しばらくたってから挑戦してください。",
       [later](server::Raid& raid) {
         raid.raiders.push_back({.player_id = backend::PlayerId(), .rejoin_at = later});
       }},
  };
  for (const auto& [message, change] : refusals) {
    SCOPED_TRACE(message);
    // Requests of the earlier round stay in the record, so each round compares with its own
    // starting count. One more must go out, because these refusals are the server's answers.
    const int sent = CountSent("raid_battle_start");
    OpenRaidLobby(change);
    Play(fmt::format(
        "tap RaidStartButton\nuntil text \"{}\"\nkeep-tapping DefaultOk/Ok until scene Lobby",
        message));
    EXPECT_EQ(CountSent("raid_battle_start"), sent + 1);
  }
}

TEST_F(BattleStartChainTest, TheServersUnitLimitFreesTheButton) {
  OpenLobby();
  const std::string owned = *host_->ReadRecord(UserKey::kUnit);
  auto crowd = json::Read<PlayerUnitModel>(owned);
  // Fills the list up to the limit with default rows, on the server alone. No profile is loaded
  // afterwards, so the client still counts the old units and lets the start go on to the server.
  crowd.field.resize(ScCommValuse::Get().maxLimitUnitCount);
  host_->WriteRecord(UserKey::kUnit, json::Write(crowd));
  Play("tap StartButton\nuntil text \"これ以上キャラを増やせないゾ\"");
  Play(kCloseMessage);

  host_->WriteRecord(UserKey::kUnit, owned);
  ExpectStartStillWorks();
}

TEST_F(BattleStartChainTest, AFailedTableReadTellsThePlayerAndFreesTheButton) {
  OpenLobby();
  // Makes the next read of the title data fail and no later one, so the second start can succeed
  // without any repair.
  host_->FailCall(1, "read_title_data");
  Play("tap StartButton\nuntil dialog DefaultOk");
  Play(kCloseMessage);
  ExpectStartStillWorks();
}

TEST_F(BattleStartChainTest, NoStartIsSentWithoutWaves) {
  OpenLobby();
  // Changed only after the lobby has opened for stage 1, so it is the start that meets the stage
  // without data. It must stop before any request is sent.
  GlobalSceneDataManager::Instance().selectStage = 9999;
  Play("tap StartButton\nuntil text \"ステージのデータが見つからないゾ\"");
  Play(kCloseMessage);
  EXPECT_EQ(CountSent(kStart), 0);

  GlobalSceneDataManager::Instance().selectStage = 1;
  ExpectStartStillWorks();
}

TEST_F(BattleStartChainTest, AFullUnitBoxStopsTheStart) {
  OpenLobby();
  // Here the limit is lowered instead of the units raised, so the start is stopped with the
  // player's own units. The old limit is kept because it must be back before the second start.
  const int limit = std::exchange(ScCommValuse::Get().maxLimitUnitCount, 1);
  Play("tap StartButton\nuntil text \"これ以上キャラを増やせないゾ\"");
  Play(kCloseMessage);
  ScCommValuse::Get().maxLimitUnitCount = limit;
  ExpectStartStillWorks();
}

TEST_F(BattleStartChainTest, ResendingStartsOneBattle) {
  OpenLobby();
  Play(
      "network off\ntap StartButton\nuntil dialog NetworkErrorDlg\nwait 1\nnetwork on\ntap "
      "NetworkErrorDlg/Retry");
  AwaitSendOff();
  // The failed try and the retry together must come to one start, not to one each.
  EXPECT_EQ(CountSent(kStart), 1);
}

TEST_F(BattleStartChainTest, GivingUpARequestFreesTheButton) {
  OpenLobby();
  Play("tap NPC1\ntap StartButton");
  // An existing set-up shows that the start is under way, so the network is cut in the middle of
  // the chain and not before the tap.
  ASSERT_TRUE(
      RunUntil([] { return BattleDataController::Instance().GetBattleSettingData() != nullptr; }));
  Play(
      "network off\nuntil dialog NetworkErrorDlg\nwait 1\ntap NetworkErrorDlg/Cancel\nnetwork "
      "on\nwait 1");
  ExpectStartStillWorks();
}

TEST_F(BattleStartChainTest, WithoutStaminaAVideoPaysForTheBattleAndThenCoolsDown) {
  // With the recharge counted from this moment and the stamina at 0, none has grown back when the
  // button is tapped. SetRecord follows, since its profile load brings both values into memory.
  host_->WriteRecord(UserKey::kHeartRechargeTime,
                     std::to_string(DeviceClock::UtcNow().UnixSeconds()));
  SetRecord(UserKey::kHeart, 0);
  OpenLobby();
  Play(
      "tap StartButton\nuntil text \"動画を見てペタロをゲットする？\"\n"
      "keep-tapping DefaultYesNo/No until not dialog DefaultYesNo\n"
      "tap StartButton\nwait 1\ntap DefaultYesNo/Yes");
  AwaitSendOff();

  // On the second visit the stamina from the video is spent and the cool-down runs, so the player
  // is told of the shortage instead of being offered a video.
  OpenLobby();
  Play("tap StartButton\nuntil text \"ペタロが足りないゾ\"");
  EXPECT_NE(host_->ReadRecord(UserKey::kVideoCooldown)
                ->find(DeviceClock::UtcNow().ToString("yyyy-MM-dd HH")),
            std::string::npos);
}

TEST_F(BattleStartChainTest, AStaminaVideoThatDoesNotPayLeavesTheStartUsable) {
  host_->WriteRecord(UserKey::kHeartRechargeTime,
                     std::to_string(DeviceClock::UtcNow().UnixSeconds()));
  SetRecord(UserKey::kHeart, 0);
  OpenLobby();
  constexpr char kOffer[] =
      "tap StartButton\nuntil text \"動画を見てペタロをゲットする？\"\nwait 0.5\n"
      "tap DefaultYesNo/Yes\nuntil tappable CloseVideo";
  // First the video is closed as soon as that is possible, which pays nothing but must leave the
  // offer open for the second round.
  Play(std::string(kOffer) + "\ntap CloseVideo\nwait 1");
  Play(kOffer);
  // The watched video's mission count is written before the stamina.
  host_->FailCall(2, "write_user_data");
  // This time the video is left to run to its end, and the dialog that comes up is the one for the
  // failed write.
  Play("until dialog DefaultOk 40\nwait 0.5");
  Play(kCloseMessage);
  Play("tap StartButton\nuntil text \"動画を見てペタロをゲットする？\"");
  EXPECT_EQ(host_->ReadRecord(UserKey::kHeart), "0");
}

TEST_F(BattleStartChainTest, OnlyThePlainStaminaVideoLogsItsCoolDownWritten) {
  struct Case {
    bool raid;
    const char* button;
    const char* offer;
  };
  std::vector<std::string> log;
  CLog::Listen([&log](std::string_view line, auto) { log.emplace_back(line); });
  const std::string now = std::to_string(DeviceClock::UtcNow().UnixSeconds());
  for (const Case& row : {Case{false, "StartButton", "動画を見てペタロをゲットする？"},
                          Case{true, "RaidStartButton", "動画を見て虹のペタロをゲットする？"}}) {
    SCOPED_TRACE(row.button);
    host_->WriteRecord(row.raid ? UserKey::kRaidHeartRechargeTime : UserKey::kHeartRechargeTime,
                       now);
    SetRecord(row.raid ? UserKey::kRaidHeart : UserKey::kHeart, 0);
    if (row.raid) {
      OpenRaidLobby();
    } else {
      OpenLobby();
    }
    // Drops the lines logged while the records were set and the lobby opened, so that only those
    // of the video and the start are counted.
    log.clear();
    Play(fmt::format("tap {}\nuntil text \"{}\"\nwait 0.5\ntap DefaultYesNo/Yes", row.button,
                     row.offer));
    AwaitSendOff();
    Play("wait 1");
    EXPECT_EQ(std::ranges::count(log, "update succeeded"), row.raid ? 0 : 1);
  }
  // The listener refers to the local log, so it must be taken away before the test returns.
  CLog::Listen({});
}

}  // namespace
