// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/pvp/pvp_battle_lobby_scene_manager.h"
#include "battle_lobby/pvp/pvp_friend_item.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/player/new_mark_manager.h"
#include "framework/player/profile_fill.h"
#include "framework/player/user_info_manager.h"
#include "network/models/keys.h"
#include "network/shared/define.h"
#include "platform/engine/resources.h"
#include "platform/engine/template.h"
#include "platform/text/strings.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_label.h"
#include "rules/content/friend_function.h"
#include "rules/player/player_function.h"
#include "support/player_test.h"
#include "units/friends/facebook_friend_invite_panel.h"
#include "units/friends/friend_invite_message_panel.h"
#include "units/friends/friend_main_panel.h"
#include "units/friends/friend_scroll_view_panel.h"
#include "units/friends/friend_team_info_panel.h"
#include "units/friends/friend_team_info_unit_item.h"
#include "units/friends/ranking_player_item.h"

using testing::ElementsAre;

namespace {

// Plays the friend screen, its popup and the friend battle lobby against real player records,
// checking both what is shown and what is stored. The fixture makes one friend and two followers
// by signing in as them in turn, so the signed-in player decides whom a request speaks for. The
// client keeps its own copy of the profile in UserInfoManager: changes made straight on the server
// show there after LoadProfile, and some tests set the two apart on purpose. Scripts tap objects
// by name or text, so rows that look alike are renamed first.
UserInfoManager& User() {
  return UserInfoManager::Instance();
}

// Registers whoever is signed in.
backend::Call<APIPlayerRegistRes> Register(const std::string& nickname) {
  return NetworkProcesser::Request<APIPlayerRegistRes>(
      APICommand::PLAYER_REGIST, APIPlayerRegistReq{{}, nickname}, PlayerFunction::player_regist);
}

// The names that the friend battle's lobby offers as opponents.
std::vector<std::string> OpponentNames() {
  std::vector<std::string> names;
  for (const auto& row : Scene::FindAll<PvpFriendItem>()) {
    names.push_back(row->Owner().FindDescendant("Name")->Get<UILabel>()->Text());
  }
  return names;
}

std::vector<std::string> ListedIds() {
  std::vector<std::string> ids;
  for (const auto& row : Scene::FindAll<FriendSceneFriendScrollItem>()) {
    ids.push_back(row->GetFriendInfo()->friendId_);
  }
  return ids;
}

}  // namespace

using FriendsFromTheLobby = GameTest;

TEST_F(FriendsFromTheLobby, ACodeMakesAFriendWhoStandsOnTheMapAndCanBeRemoved) {
  StartGame();
  Play("include tests/journeys/steps/register.play");
  // The friend code that is typed later is this second account's player id.
  const std::string code = SignInAs("second-device").player_id;
  ASSERT_TRUE(Await(Register("ほたる")));
  Await(backend::WriteUserData({{UserKey::kStageId, "2"}}));
  Await(NetworkProcesser::Request<APIPlayerLoginRes>(APICommand::PLAYER_LOGIN, APIPlayerLoginReq(),
                                                     PlayerFunction::player_login));
  Play("record tutorial_step 85");
  User().TutorialStep = Define::Constants::TUTORIAL_END_STEP;

  Play(R"(
    include tests/journeys/steps/enter.play
    keep-tapping FriendButton until scene FriendScene
    include tests/journeys/steps/friend_code.play )" +
       ToLower(code) + R"(
    expect text "ほたるが助っ人になったゾ"
    expect text "1/40"
    keep-tapping DefaultOk/Ok until not dialog DefaultOk
    tap "ほたる"
    until tappable TeamUnit
    wait 0.5
    keep-tapping FriendTeamInfoDlg/Close until not dialog FriendTeamInfoDlg
    tap Back
    until scene Lobby
    include tests/journeys/steps/map.play
    wait 2)");
  // The first built-in friend stands further along the road.
  auto frames = Scene::Find("PhotoFrames")->Children();
  // At least one friend frame must remain, since the minimum of an empty range is undefined.
  std::erase_if(frames, [](const auto& frame) { return frame->Name() != "FriendFrame"; });
  // The new friend is the frame with the smallest x. It gets a name of its own so that the script
  // can tap it among the other friend frames.
  std::ranges::min(frames, {}, [](const auto& frame) {
    return frame->Position().x;
  })->SetName("Hotaru");
  Play(R"(
    tap Hotaru
    until tappable FriendListInStageDlg/FriendRow
    wait 0.5
    tap "ほたる"
    until tappable FarewellButton
    keep-tapping FarewellButton until dialog DefaultYesNo
    keep-tapping DefaultYesNo/Yes until not dialog FriendTeamInfoDlg)");
  // The removal must show in the client's list and, below, in the friends stored on the server.
  EXPECT_FALSE(User().IsFriend(code));
  const auto stored = Await(backend::ReadFriends());
  EXPECT_EQ(std::ranges::count(*stored, code, &backend::Friend::friend_id), 0);
}

// "ほたる" is a friend, and "つばき" and "すずめ" only follow the player.
class FriendScreen : public PlayerTest {
 protected:
  // The order matters, because Add speaks for whoever is signed in. Both followers add the player
  // right after their own registration, and the player's profile is loaded again before the player
  // adds the friend. The last load brings that friendship into the client's copy.
  FriendScreen() {
    const std::string me = User().PlayerId;
    friend_ = NewPlayer("ほたる");
    follower_ = NewPlayer("つばき");
    Add(me);
    secondFollower_ = NewPlayer("すずめ");
    Add(me);
    LoadProfile();
    Add(friend_);
    LoadProfile();
  }

  // Leaves the new player signed in, so a test that goes on as its own player calls LoadProfile
  // next. A failed registration is noted without stopping, since an ASSERT cannot return from a
  // function with a result.
  std::string NewPlayer(const std::string& nickname) {
    const std::string id = SignInAs(nickname).player_id;
    EXPECT_TRUE(Await(Register(nickname)));
    return id;
  }
  void Add(const std::string& id) {
    Ask<APIFriendRequestRes>(APICommand::FRIEND_REQUEST, FriendFunction::friend_request,
                             {{}, id, APIFriendRequestReq::ID});
  }
  // Waits for the send button, so that the steps that follow find a screen that takes input.
  void Open() {
    Scene::Load("FriendScene");
    Play("until tappable SendCode");
  }
  // Closes the dialog as well, so that it does not cover the screen for the next step.
  void ExpectMessage(const std::string& text) {
    Play("until text \"" + text + "\"\n keep-tapping DefaultOk/Ok until not dialog DefaultOk");
  }
  // Sets the field directly instead of typing, and takes the first input in the scene for the code
  // field.
  void Send(const std::string& code) {
    Scene::FindFirst<UIInput>()->SetValue(code);
    Play("tap SendCode");
  }
  // The server has no command for this.
  Answer RequestsOfTheFollowers() const {
    APIFriendRequestReceiveAllRes response;
    response.field = {{follower_, "", 3, "つばき"}, {secondFollower_, "", 5, "すずめ"}};
    // The reply is written out as JSON, so the panels get text as from a server and not the filled
    // struct.
    return {{.text = json::Write(response)}, std::make_shared<SendInfo>()};
  }
  // Says whether the lobby is asked to read the friends again.
  bool Leave() {
    Scene::FindFirst<FriendMainPanel>()->Owner().Destroy();
    // Gives the destroyed panel two frames to go before the flag is read.
    RunFrames(2);
    return GlobalSceneDataManager::Instance().bRequestFriendInLobby;
  }

  std::string friend_;
  std::string follower_;
  std::string secondFollower_;
};

TEST_F(FriendScreen, ListsPlayersThenTheBuiltInFriendsByLevelAndNoFollower) {
  // Raised on the client before the screen opens, so that NPC1 moves behind the other built-in
  // friends. Ordering by id would leave it first among them.
  User().GetFriendInfo("NPC1")->level_ = 99;
  Open();
  EXPECT_THAT(ListedIds(), ElementsAre(friend_, "NPC2", "NPC3", "NPC4", "NPC1"));
  // Five rows are listed but the count is 1: neither the built-in friends nor the followers use up
  // the limit of 40.
  Play(R"(expect text "1/40")");
  EXPECT_FALSE(NewMarks(NewMarkManager::FRIEND).IsNewById(friend_));
  // Looking at the list changes nothing, so the lobby has no reason to read the friends again.
  // Compare the removal test below, where it has.
  EXPECT_FALSE(Leave());
}

TEST_F(FriendScreen, AnEmptyListShowsItsOwnView) {
  // Empties the client's list, built-in friends included, and must come before the screen opens
  // and builds its rows.
  User().SetFriendList({});
  Open();
  Play("expect object NoFriends\n expect text \"0/40\"");
}

TEST_F(FriendScreen, RemovingFromTheListRecountsAlsoWhenTheServerHasForgottenTheFriend) {
  // Deletes the friendship on the server without loading the profile, so the client still lists
  // the friend. The removal on the screen then meets a server that no longer knows of it.
  Ask<APIFriendDeleteRes>(APICommand::FRIEND_DELETE, FriendFunction::friend_delete, {{}, friend_});
  Open();
  // Answering No first must leave the friend in place, and the button is still there for the
  // second try.
  Play("tap wakareruButton\n keep-tapping DefaultYesNo/No until not dialog DefaultYesNo");
  EXPECT_TRUE(User().IsFriend(friend_));
  Play("tap wakareruButton\n keep-tapping DefaultYesNo/Yes until dialog DefaultOk");
  ExpectMessage("ほたるを助っ人から解除したゾ");
  Play("expect text \"0/40\"\n expect not object wakareruButton");
  EXPECT_TRUE(Leave());
}

TEST_F(FriendScreen, RemovingFromThePopupRecounts) {
  Open();
  Play(R"(
    tap "ほたる"
    keep-tapping FarewellButton until dialog DefaultYesNo
    keep-tapping DefaultYesNo/Yes until not dialog FriendTeamInfoDlg
    expect text "0/40")");
  // The popup was opened from the list, so the list behind it must drop the row too and keep the
  // four built-in friends.
  EXPECT_THAT(ListedIds(), ElementsAre("NPC1", "NPC2", "NPC3", "NPC4"));
}

TEST_F(FriendScreen, RemovingFromTheFriendBattleLobbyTakesAwayTheOpponent) {
  Scene::Load("PvpBattleLobby");
  Play("until tappable Opponent1/checkbox");
  std::vector<std::string> names = OpponentNames();
  // Exactly one row may have this name, because std::erase below takes every match out of the
  // expected list.
  ASSERT_EQ(std::ranges::count(names, "ほたる"), 1);
  for (const auto& row : Scene::FindAll<PvpFriendItem>()) {
    if (row->Owner().FindDescendant("Name")->Get<UILabel>()->Text() == "ほたる") {
      // The object name gives the script a path to this row's own checkbox and info button.
      row->Owner().SetName("Hotaru");
    }
  }
  Play(R"(
    tap Hotaru/checkbox
    tap Hotaru/Info
    until tappable FarewellButton
    keep-tapping FarewellButton until dialog DefaultYesNo
    keep-tapping DefaultYesNo/Yes until not dialog FriendTeamInfoDlg
    wait 0.1
    expect not text "ほたる")");
  std::erase(names, "ほたる");
  // The other opponents must remain, and in the same order as before.
  EXPECT_EQ(OpponentNames(), names);
  EXPECT_EQ(PvpBattleLobbySceneManager::Instance().GetPvpBattleTeamPlayer(), "");
}

TEST_F(FriendScreen, EachBadCodeHasItsMessageAndAFollowersCodeIsGood) {
  Open();
  // 14 and 17 characters fail on length, the player's own id is refused even in lower case, and
  // the friend's id is refused as already a friend. The follower's code succeeds although that
  // player is already on the record, and makes the second friend behind the "2/40" after the loop.
  const std::pair<std::string, std::string> cases[] = {
      {"", "コードを入力してね"},
      {std::string(14, 'A'), "コードは16文字だゾ"},
      {std::string(17, 'A'), "コードは16文字だゾ"},
      {std::string(15, 'A'), "このコードだと見つからないゾ"},
      {ToLower(User().PlayerId), "自分のコードは入力出来ないゾ。"},
      {friend_, "既に助っ人だゾ"},
      {follower_, "つばきが助っ人になったゾ"},
  };
  for (const auto& [code, message] : cases) {
    Send(code);
    ExpectMessage(message);
  }
  Play(R"(expect text "2/40")");
}

TEST_F(FriendScreen, ARejectedPlayerMustWaitADay) {
  const std::string me = User().PlayerId;
  // This signs the other player in, so the player's profile is loaded again before the request is
  // sent.
  const std::string other = NewPlayer("かえで");
  LoadProfile();
  Add(other);
  SignInAs("かえで");
  // The other player answers the request, naming the player who sent it; 0 is the refusal.
  ASSERT_TRUE(Await(NetworkProcesser::Request<APIFriendAnswerRes>(APICommand::FRIEND_ANSWER,
                                                                  APIFriendAnswerReq{{}, me, 0})));
  LoadProfile();
  Open();
  // The same code is sent again at once, well within the day, so the request is turned down.
  Send(other);
  ExpectMessage("助っ人申請ができません。");
}

TEST_F(FriendScreen, ReceivedRequestsAreAcceptedAndRejected) {
  // Set before the screen opens, so that the request tab starts with its mark. Opening the tab
  // must clear it.
  NewMarks(NewMarkManager::FRIEND).AddData("InviteMessageNew");
  // Accepting this follower must also take them off the helper list, which is checked at the end.
  User().SetHelperList({std::make_shared<HelperInfo>(rows::Helper{follower_})});
  Open();
  Play("expect object RequestMark\n tap RequestTab\n expect not object RequestMark");
  const Answer answer = RequestsOfTheFollowers();
  // The answer is handed to both panels by hand, since no command fetches it here.
  Scene::FindFirst<FriendMainPanel>()->ResponsFriendRequestReceiveAll(answer);
  Scene::FindFirst<FriendInviteMessagePanel>()->ResponsFriendRequestReceiveAll(answer);
  // Received requests have a limit of their own: two of 100, apart from the 40 friends.
  Play("wait 0.1\n until tappable Accept\n expect text \"2/100\"");

  for (const auto& row : Scene::FindAll<RequestFriendScrollItem>()) {
    // The rows are told apart by player id, so the script does not depend on their order.
    row->Owner().SetName(row->GetPlayerId() == follower_ ? "Welcome" : "Unwelcome");
  }
  // The second row is rejected after the first has gone, so the two answers do not overlap. One
  // friend and one accepted request then give "2/40".
  Play(R"(
    tap Welcome/Accept
    until tappable Unwelcome/Reject
    until not object Welcome
    keep-tapping Unwelcome/Reject until not object Unwelcome
    expect text "2/40")");
  // The accepted player joins the other player friends, ahead of the built-in ones.
  EXPECT_THAT(ListedIds(), ElementsAre(friend_, follower_, "NPC1", "NPC2", "NPC3", "NPC4"));
  EXPECT_TRUE(User().GetHelperList().empty());
  // Read back from the server, so that the checks below test what was stored and not just what the
  // screen changed.
  LoadProfile();
  EXPECT_FALSE(User().GetFriendInfo(follower_)->follower);
  EXPECT_FALSE(User().IsFriend(secondFollower_));
}

TEST_F(FriendScreen, TheSocialPanelFollowsItsFacadeAndARowSendsARequest) {
  Open();
  FacebookManager& social = FacebookManager::Instance();
  Play("tap SocialTab\n tap SignInButton\n expect object Waiting");
  // The test plays the social service by calling the callbacks itself. A failed login must end the
  // waiting state and leave the sign-in button usable for the second try.
  social.loginCallback_(false);
  Play("expect not object Waiting\n tap SignInButton");
  const auto user = std::make_shared<FacebookManager::FacebookUserInfo>("fb1", "つばき");
  // On the second try the callbacks come in turn: first the player's own data, whose id is stored
  // in the profile, then the friends, which end the waiting.
  social.requestMyInfoCallback_(user);
  EXPECT_EQ(User().FacebookId, "fb1");
  social.requestFriendInfoCallback_({});
  Play("expect not object Waiting\n expect not object SignInButton");

  // The friend list above was empty, so this row is made by hand and tied to the follower's player
  // id.
  Instantiate(Resources().LoadTemplate("Friend/SocialRow"), Scene::Find("SocialRows"))
      ->Get<FacebookFriendScrollItem>()
      ->InitItem(Scene::FindFirst<FacebookFriendInvitePanel>(), user, follower_, 3);
  Play("wait 0.1\n tap Invite\n until not object SocialRow");
  // The row vanishing shows the screen's side; the fresh profile shows that the request reached
  // the server and turned the follower into a friend.
  LoadProfile();
  EXPECT_FALSE(User().GetFriendInfo(follower_)->follower);
}

TEST_F(FriendScreen, ThePopupOffersNoFarewellToBuiltInFriendsFollowersOrStrangers) {
  Open();
  // A built-in friend, a follower and a player with no tie to this one. Here the popup offers no
  // request either, unlike in the raid scene below.
  for (const std::string& id : {std::string("NPC1"), follower_, std::string("SIDEKICK00000001")}) {
    FriendTeamInfoPanel::Open(id, "だれか", 1);
    Play(R"(
      until tappable TeamUnit
      expect not object FarewellButton
      expect not object RequestButton
      keep-tapping FriendTeamInfoDlg/Close until not dialog FriendTeamInfoDlg)");
  }
}

TEST_F(FriendScreen, ThePopupsRequestCountsNoFollowerAgainstTheLimit) {
  Open();
  FriendTeamInfoPanel::Open("SIDEKICK00000001", "だれか", 1);
  Play("until tappable TeamUnit");
  const auto popup = Scene::FindFirst<FriendTeamInfoPanel>();
  // The limit is shared by the whole process, so the old value is kept and put back. With one
  // friend, a limit of 1 is already reached and the request is refused.
  const int limit = std::exchange(ScCommValuse::Get().maxLimitFriendCount, 1);
  // Called directly, because the popup shows no request button in this scene.
  popup->OnRequestFriend();
  ExpectMessage("相手がこれ以上申請を受け取れない状態です。");
  // One friend is below a limit of 2. If the two followers counted, the total would be 3 and the
  // request would be refused again.
  ScCommValuse::Get().maxLimitFriendCount = 2;
  popup->OnRequestFriend();
  ScCommValuse::Get().maxLimitFriendCount = limit;
  Play("keep-tapping RequestFriendDlg/Yes until dialog DefaultOk");
  ExpectMessage("だれかが助っ人になったゾ");
}

TEST_F(FriendScreen, AMasterUnitShowsItsMarkInPlaceOfItsLevel) {
  Open();
  // Mastery starts 50 levels above the unit's max_level. A max_level of 50 would give 100, so the
  // loop would compare 99, which shows the level, with 100, which shows the mark.
  const int masterLevel = PlayerUnitData(0, 1, 0, 1, 0).GetUnitInfo()->max_level + 50;
  for (const int level : {masterLevel - 1, masterLevel}) {
    const auto card =
        Instantiate(Resources().LoadTemplate("Friend/TeamUnit"), Scene::Find("MainPanel"));
    card->Get<FriendTeamInfoUnitItem>()->InitItem(
        std::make_shared<PlayerUnitData>(0, 1, 0, level, 0));
    EXPECT_EQ(card->FindChild("Master")->IsActive(), level == masterLevel);
    EXPECT_EQ(card->FindChild("Level")->IsActive(), level != masterLevel);
  }
}

TEST_F(FriendScreen, ARankingRowGroupsItsScoreAndOpensTheTeam) {
  Open();
  // The row is made by hand with a score of 1234567, which must be shown in groups of three
  // digits. Its player is the friend, so the popup it opens offers the farewell.
  Instantiate(Resources().LoadTemplate("Friend/RankingRow"), Scene::Find("MainPanel"))
      ->Get<RankingPlayerItem>()
      ->InitRankItem(1, {friend_, "ほたる", false, 1234567, 1, 12});
  Play(R"(
    expect text "1,234,567"
    tap RankingRow
    until tappable FarewellButton
    until tappable TeamUnit)");
}

TEST_F(FriendScreen, InTheRaidSceneOnlyAStrangerCanBeAsked) {
  // The popup decides by the scene it is opened in, so a bare raid scene is enough to bring out
  // the request button.
  Scene::Load("Fixture/BareRaid");
  Play("until scene RaidScene");
  FriendTeamInfoPanel::Open(friend_, "ほたる", 1);
  Play(R"(
    until tappable TeamUnit
    expect not object RequestButton
    keep-tapping FriendTeamInfoDlg/Close until not dialog FriendTeamInfoDlg)");
  // The same popup for a player who is not a friend must offer the request, and tapping it must
  // lead to the confirmation.
  FriendTeamInfoPanel::Open("SIDEKICK00000001", "だれか", 1);
  Play(R"(
    until tappable TeamUnit
    wait 0.5
    keep-tapping RequestButton until dialog RequestFriendDlg)");
}
