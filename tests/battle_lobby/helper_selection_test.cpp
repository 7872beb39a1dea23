// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/battle_data_controller.h"
#include "battle_lobby/battle_lobby_test.h"
#include "battle_lobby/helpers/helper_rest.h"
#include "battle_lobby/lobby/battle_lobby_scene_manager.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/player/property_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/models/keys.h"
#include "network/records/api_command.h"
#include "network/records/friend_records.h"
#include "network/records/player_records.h"
#include "rules/content/friend_function.h"
#include "rules/player/player_function.h"

namespace {

// Plays the choice of a helper for the battle: a friend, or a side-kick who costs coins. Both rest
// after helping, until a video is watched. OpenSideKicks and AddFriend prepare the server's side
// before the lobby shows it, and Chosen tells whom the lobby holds, with an empty id for nobody.
// The tests of the rest visit the lobby twice, once to send the helper off and once to find them
// resting.
constexpr char kWatchVideo[] =
    "tap HelperGrid/Video\nwait 1\ntap Playvideo\nuntil not object HelperGrid/Video";

class HelperSelectionTest : public BattleLobbyTest {
 protected:
  void OpenSideKicks(int coins) {
    SetRecord(UserKey::kCoin, 0);
    // Both coin records are written, so that the total is exactly the number given.
    SetRecord(UserKey::kCoinFree, coins);
    const auto helpers = Ask<APIHelperRes>(APICommand::HELPER, FriendFunction::helper);
    // Only the first helper is kept, so that HelperGrid/Check can mean just one row.
    UserInfoManager::Instance().SetHelperList({std::make_shared<HelperInfo>(helpers.field.at(0))});
    OpenLobby();
    Play("tap SideKickButton\nwait 0.5");
  }

  // A player whom this one has made a friend.
  std::string AddFriend(const std::string& nickname) {
    // This signs in as the other player, who registers the nickname. The friend request must come
    // from the own player, hence the profile load in between; the second load brings the new
    // friendship into memory.
    const std::string id = SignInAs(nickname).player_id;
    Ask<APIPlayerRegistRes>(APICommand::PLAYER_REGIST, PlayerFunction::player_regist,
                            {{}, nickname});
    LoadProfile();  // which signs in as this device's own player again
    Ask<APIFriendRequestRes>(APICommand::FRIEND_REQUEST, FriendFunction::friend_request,
                             {{}, id, APIFriendRequestReq::ID});
    LoadProfile();
    return id;
  }

  static std::string Chosen() {
    return BattleLobbySceneManager::Instance().GetFriendTeamPlayerId();
  }
};

TEST_F(HelperSelectionTest, AFriendWhoHelpedRestsUntilAVideoIsWatched) {
  OpenLobby();
  Play("tap NPC2\ntap NPC1");
  const std::string helper = Chosen();
  Play("tap StartButton");
  AwaitSendOff();
  EXPECT_EQ(BattleDataController::Instance().GetFriendTeamData()->GetFriendId(), helper);
  // The rest becomes known some time after the send-off, so it is awaited before the lobby is
  // opened again.
  ASSERT_TRUE(RunUntil([&] { return HelperRest::IsFriendWoken(helper).has_value(); }));

  OpenLobby();
  Play("wheel HelperList -20\nwait 1\nexpect text \"24:00\"");
  Play(kWatchVideo);
  for (const auto& row :
       Ask<APIFriendAllRes>(APICommand::FRIEND_ALL, FriendFunction::friend_all).field) {
    EXPECT_LE(row.help_remaining_time, 0);
  }
}

TEST_F(HelperSelectionTest, ASideKickCostsCoinsAndThenRests) {
  OpenSideKicks(500);
  Play("tap HelperGrid/Check");
  EXPECT_EQ(PropertyManager::Instance().GetCoinSubtraction(), 500);

  // Going back to the tab undoes the choice and releases the 500 coins set aside for it. The coins
  // are still there, as the second choice and the start show.
  Play("tap SideKickButton\nwait 0.5");
  EXPECT_EQ(Chosen(), "");
  EXPECT_FALSE(GlobalSceneDataManager::Instance().selectHelperInfo);
  EXPECT_EQ(PropertyManager::Instance().GetCoinSubtraction(), 0);

  Play("tap HelperGrid/Check\ntap StartButton");
  const std::string helper = Chosen();
  AwaitSendOff();
  EXPECT_EQ(UserInfoManager::Instance().TotalCoin(), 0);
  ASSERT_TRUE(RunUntil([&] { return HelperRest::SideKickMinutesLeft(helper).has_value(); }));

  OpenLobby();
  Play("tap SideKickButton\nwait 0.5\nexpect text \"23:59\"");
  Play(kWatchVideo);
  EXPECT_EQ(HelperRest::SideKickMinutesLeft(helper), 0);
}

// The server would take a former friend for a side-kick, and charge for them.
TEST_F(HelperSelectionTest, AFriendRemovedFromTheirTeamLeavesTheHelpers) {
  const std::string removed = AddFriend("ほたる");
  OpenLobby();
  Play("tap FriendRow/Check");
  // Without this the empty id at the end would prove nothing, since it is also what an untouched
  // lobby gives.
  ASSERT_EQ(Chosen(), removed);
  Play(
      "tap FriendRow/Info\nkeep-tapping FarewellButton until dialog DefaultYesNo\n"
      "keep-tapping DefaultYesNo/Yes until not dialog FriendTeamInfoDlg\n"
      "until not text \"ほたる\"\nexpect tappable NPC1");
  EXPECT_EQ(Chosen(), "");
}

TEST_F(HelperSelectionTest, TooFewCoinsLeaveTheSideKickUnchosen) {
  // One coin short of the side-kick's price of 500.
  OpenSideKicks(499);
  Play(
      "tap HelperGrid/Check\nuntil text \"夢の欠片が足りないゾ\"\nexpect not object "
      "HelperGrid/Mark");
  EXPECT_EQ(Chosen(), "");
}

}  // namespace
