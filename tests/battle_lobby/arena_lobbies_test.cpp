// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/battle_data_controller.h"
#include "battle_lobby/battle_lobby_test.h"
#include "battle_lobby/pvp/pvp_battle_lobby_scene_manager.h"
#include "battle_lobby/pvp/pvp_battle_team_scroll_panel.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/models/keys.h"
#include "network/records/friend_records.h"
#include "network/records/player_records.h"
#include "platform/time/device_clock.h"
#include "rules/content/friend_function.h"
#include "rules/player/player_function.h"

using testing::ElementsAre;

namespace {

// Starts without a connection, waits for the refusal and dismisses it with the network back. The
// lobby must then be ready for another start.
constexpr char kStartOffline[] =
    "network off\ntap StartButton\nuntil dialog DefaultOk\nnetwork on\n"
    "keep-tapping DefaultOk/Ok until not dialog DefaultOk\nwait 1";
// The slots hold inventory ids and not unit ids or positions, with 0 for an empty slot. The order
// and the gaps reveal code that mixes these up or closes the gaps.
constexpr char kReorderedTeam[] = R"({"field":[{"team_id":1,"leader_slot":3,"slot":[3,0,1,0,2]}]})";
constexpr char kStart[] = "tap StartButton\nuntil scene BattleLoading";

// 0 for an empty slot.
std::vector<int> UnitIds(const BattleSettingData::Team& team) {
  std::vector<int> ids;
  for (const UnitDataPtr& unit : team) ids.push_back(unit ? unit->UnitId : 0);
  return ids;
}

// The team's slots are in another order than the inventory.
class ArenaLobbiesTest : public BattleLobbyTest {
 protected:
  ArenaLobbiesTest() {
    host_->WriteRecord(UserKey::kUnit, R"({"field":[{"unit_id":1,"level":1,"id":1},
        {"unit_id":2,"level":1,"id":2},{"unit_id":3,"level":1,"id":3}]})");
    host_->WriteRecord(UserKey::kTeam, kReorderedTeam);
    // Exactly the lowest level at which endless battles are open.
    SetRecord(UserKey::kLevel, ScCommValuse::Get().minInfinityLevel_);
  }

  void OpenEndless() {
    SceneManager::Instance().LoadScene(Define::SceneIndex::ENDLESS_BATTLE_LOBBY_SCENE, false);
    Play("until scene EndlessBattleLobby\nwait 1\ntap NextButton\nwait 1");
  }
  void OpenFriendBattle() {
    SceneManager::Instance().LoadScene(Define::SceneIndex::PVP_BATTLE_LOBBY_SCENE, false);
    Play("until scene PvpBattleLobby\nwait 1");
  }
  // Loses the connection halfway through the chain.
  void StartAndGiveUp() {
    Play("tap StartButton");
    // The enemies' spawn data marks the halfway point: part of the chain has been answered when
    // the network goes, and the rest fails. It must not be there from an earlier start, or the
    // wait would end at once.
    ASSERT_TRUE(RunUntil([] { return Battle().GetEnemiesSpawnInfo() != nullptr; }));
    Play(
        "network off\nuntil dialog NetworkErrorDlg\nwait 1\ntap NetworkErrorDlg/Cancel\n"
        "network on\nwait 1");
  }
  // Sets the recharge time to now along with the zero, so no time already past can count towards
  // new stamina.
  void RunOutOf(const char* stamina, const char* rechargeTime) {
    host_->WriteRecord(rechargeTime, std::to_string(DeviceClock::UtcNow().UnixSeconds()));
    SetRecord(stamina, 0);
  }
  static BattleDataController& Battle() { return BattleDataController::Instance(); }
  static UserInfoManager& User() { return UserInfoManager::Instance(); }
};

TEST_F(ArenaLobbiesTest, AnEndlessRunKeepsTheSlotsAndUsesUpItsSideKick) {
  SetRecord(UserKey::kCoin, 10000);
  // Must be in place before the lobby opens, so that the grid has a side kick to tick.
  User().SetHelperList({std::make_shared<HelperInfo>()});
  User().GetHelperList()[0]->helperId_ = "SIDEKICK00000001";
  User().GetHelperList()[0]->profile_unit_id_ = 11;
  OpenEndless();
  Play("tap SideKickButton\nwait 1\ntap HelperGrid/Check");
  Play(kStart);

  EXPECT_THAT(UnitIds(Battle().GetMyTeamList()), ElementsAre(3, 0, 1, 0, 2));
  EXPECT_EQ(Battle().GetFriendTeamData()->GetFriendId(), "SIDEKICK00000001");
  // The start uses up the side kick, although its data stays with the battle as the friend's team.
  EXPECT_TRUE(User().GetHelperList().empty());
  EXPECT_EQ(GlobalSceneDataManager::Instance().selectStage, 29);
}

TEST_F(ArenaLobbiesTest, TheEndlessStartWorksAgainAfterARefusalAndAfterGivingUp) {
  // Three starts fail for different reasons before one succeeds: no stamina, no connection, and a
  // connection lost halfway. The lobby must recover from each without being reopened.
  RunOutOf(UserKey::kRaidHeart, UserKey::kRaidHeartRechargeTime);
  OpenEndless();
  Play(
      "tap StartButton\nuntil text \"虹のペタロが足りないゾ\"\n"
      "keep-tapping DefaultOk/Ok until not dialog DefaultOk\ntap NPC1");
  SetRecord(UserKey::kRaidHeart, 1);

  Play(kStartOffline);
  StartAndGiveUp();
  // The chosen helper stays on a countdown even though the run was given up.
  EXPECT_GT(User().GetFriendInfo("NPC1")->helpRemainSec_, 0);
  Play(kStart);
  // None of the failed attempts got as far as sending the start itself.
  EXPECT_EQ(CountSent("infinity_battle_start"), 1);
}

TEST_F(ArenaLobbiesTest, AFriendBattleStartsOnceWithBothTeams) {
  OpenFriendBattle();
  Play("tap Opponent2/checkbox\ntap Opponent1/checkbox");
  Play(kStartOffline);
  StartAndGiveUp();
  // Called twice in a row without a frame between, as a quick double tap might do. The second call
  // must not send another start, and the count below also covers the attempts given up before.
  PvpBattleLobbySceneManager::Instance().StartGame();
  PvpBattleLobbySceneManager::Instance().StartGame();
  Play("until scene BattleLoading");

  EXPECT_EQ(CountSent("pvp_battle_start"), 1);
  EXPECT_THAT(UnitIds(Battle().GetMyTeamList()), ElementsAre(3, 0, 1, 0, 2));
  EXPECT_THAT(UnitIds(Battle().GetFriendBattleUnitData()), ElementsAre(7, 2, 4, 0, 0));
  EXPECT_EQ(Battle().GetFriendBattleLeaderSlotIndex(), 0);
  EXPECT_GT(Battle().GetFriendBattleUserstatusForBattle().tower_hp, 0);
}

TEST_F(ArenaLobbiesTest, AFollowerIsFoughtWithTheirCurrentTeam) {
  // Taken before the sign-in changes who the current player is. The records written next then
  // belong to the rival, who sends the request to this id.
  const std::string myId = backend::PlayerId();
  const std::string rivalId = SignInAs("rival").player_id;
  Ask<APIPlayerRegistRes>(APICommand::PLAYER_REGIST, PlayerFunction::player_regist, {{}, "ほたる"});
  host_->WriteRecord(UserKey::kUnit, R"({"field":[{"unit_id":12,"level":9,"id":1},
      {"unit_id":20,"level":4,"id":2},{"unit_id":25,"level":2,"id":3}]})");
  host_->WriteRecord(UserKey::kTeam, kReorderedTeam);
  host_->WriteRecord(UserKey::kProfileUnitId, "20");
  Ask<APIResponse>(APICommand::FRIEND_REQUEST, FriendFunction::friend_request,
                   {{}, myId, APIFriendRequestReq::ID});
  LoadProfile();  // which signs in as this device's own player again
  OpenFriendBattle();
  Play("tap Opponent1/checkbox");
  ASSERT_EQ(PvpBattleLobbySceneManager::Instance().GetPvpBattleTeamPlayer(), rivalId);
  Play(kStart);

  // The inventory ids 3, 1 and 2 stand for units 25, 12 and 20. Unlike the player's own team, the
  // opponent's closes up its gaps.
  EXPECT_THAT(UnitIds(Battle().GetFriendBattleUnitData()), ElementsAre(25, 12, 20, 0, 0));
  EXPECT_EQ(Battle().GetFriendBattleLeaderSlotIndex(), 2);
  // Lets the fight run for a while, so that the rival's team is also used and not just loaded.
  Play("until scene Battle\nwait 20");
}

TEST_F(ArenaLobbiesTest, AFriendBattleNeedsPlainStaminaOnly) {
  RunOutOf(UserKey::kHeart, UserKey::kHeartRechargeTime);
  OpenFriendBattle();
  // The sparks belong to an accepted start, so they must be missing here and appear below.
  Play(
      "tap Opponent1/checkbox\ntap StartButton\nuntil text \"ペタロが足りないゾ\"\n"
      "expect not object Sparks\nkeep-tapping DefaultOk/Ok until not dialog DefaultOk");

  // Now the other way round: plain stamina is there and the raid kind is gone, and the battle
  // starts.
  SetRecord(UserKey::kHeart, 1);
  RunOutOf(UserKey::kRaidHeart, UserKey::kRaidHeartRechargeTime);
  Play("tap StartButton\nexpect object Sparks\nuntil scene BattleLoading");
}

TEST_F(ArenaLobbiesTest, OpponentsWaitUntilTheirCountdownOrARefreshFreesThem) {
  // 1830 seconds are 30 minutes and a half, shown in hours and minutes as 00:30. The other
  // opponent's 5 seconds run out during the wait below.
  User().GetFriendList()[0]->pvpRemainSec_ = 1830;
  User().GetFriendList()[1]->pvpRemainSec_ = 5;
  User().GetFriendList()[1]->follower = true;
  OpenFriendBattle();
  Play(
      "expect text \"00:30\"\nexpect not tappable Opponent2/checkbox\n"
      "wait 5\nexpect tappable Opponent2/checkbox\nexpect not tappable Opponent1/checkbox");

  // Frees the first opponent, who still has about half an hour to wait by the local countdown.
  Scene::FindFirst<PvpBattleTeamScrollPanel>()->RequestFriendAll();
  Play("until tappable Opponent1/checkbox");
}

TEST_F(ArenaLobbiesTest, AnEmptyTeamIsRefusedAndAnotherCanBeChosen) {
  while (User().GetMyTeamCount() > 1) User().RemoveMyTeam(User().GetMyTeam(1));
  // Becomes the second group, next to the one team that was kept.
  User().AddMyTeam(std::make_shared<PlayerTeamData>());
  OpenFriendBattle();
  Play(
      "tap Opponent1/checkbox\ntap Group2\ntap StartButton\nuntil text \"グループを編成してね\"\n"
      "keep-tapping DefaultOk/Ok until not dialog DefaultOk\ntap Group1");
  Play(kStart);
}

TEST_F(ArenaLobbiesTest, TheFriendBattleLobbyEditsTheTeam) {
  OpenFriendBattle();
  Play("expect object Group1/On\ntap TeamEditButton\nuntil tappable CloseTeamPanel\nwait 1");
  // Dragging the unit off its slot takes it out of the team, so the 2 in the last slot turns into
  // 0 and the other slots stay as they were.
  Play("drag team_edit_slot_4 Hint\nwait 1\ntap CloseTeamPanel\nwait 2\ntap Opponent1/checkbox");
  Play(kStart);
  EXPECT_THAT(UnitIds(Battle().GetMyTeamList()), ElementsAre(3, 0, 1, 0, 0));
}

}  // namespace
