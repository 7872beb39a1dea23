// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/records/account_records.h"
#include "network/records/arena_records.h"
#include "network/records/friend_records.h"
#include "platform/text/strings.h"
#include "rules/content/friend_function.h"
#include "server/functions/function_test.h"
#include "server/server.h"
#include "server/store/postgresql_address.h"
#include "server/store/postgresql_connection.h"
#include "server/store/sqlite_connection.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// "ほたる" is a second player, who knows nobody yet.
class FunctionsFriends : public FunctionTest {
 protected:
  // The base constructor has already signed in あかり and set me_, so her id is not captured again
  // here. Get reads the record of whoever is signed in, so the code has to be read before あかり
  // comes back.
  FunctionsFriends() {
    other_ = Become("ほたる");
    otherCode_ = Get("public_id");
    Become("あかり");
  }

  int Add(const std::string& id) {
    return Code(FriendFunction::friend_request, {{}, id, APIFriendRequestReq::ID});
  }
  std::vector<rows::Friend> Friends() {
    return Ask<APIFriendAllRes>(FriendFunction::friend_all).field;
  }
  std::vector<std::string> HelperIds() {
    return Ids(Ask<APIHelperRes>(FriendFunction::helper).field);
  }
  template <class Row>
  static std::vector<std::string> Ids(const std::vector<Row>& players) {
    std::vector<std::string> ids;
    for (const Row& player : players) ids.push_back(player.player_id);
    return ids;
  }

  // Gives the player that friend code in his user data alone, as a version before each code had
  // one holder could.
  void HoldAsBefore(const std::string& playerId, const std::string& code) {
    // Written straight into the table, because the server's own write refuses a code that another
    // player holds. The values fill the question marks in order, the code first and the player
    // second.
    constexpr char kWrite[] =
        "UPDATE user_data SET value = ? WHERE player = ? AND key = 'public_id'";
    // An empty address means that the test runs on SQLite, so the write goes to the database file
    // in the data folder. Otherwise the same statement goes to PostgreSQL.
    if (store_.Address().empty()) {
      server::SqliteConnection(dataFolder_.Path() / server::Server::kDatabaseFile,
                               server::Durability::kProcessEnd)
          .Run(kWrite, {code, playerId});
      return;
    }
    const server::PostgresqlAddress address(store_.Address());
    server::PostgresqlConnection(address).Run(kWrite, {code, playerId});
  }

  std::string other_;
  std::string otherCode_;
};

TEST_P(FunctionsFriends, ACodeMakesAFriendOnOneSideAndAFollowerOnTheOther) {
  // Strangers are offered as helpers. NPC1 is left out because it is a friend from the start, and
  // the player is not offered herself.
  EXPECT_THAT(HelperIds(), testing::AllOf(Contains(other_), Contains("SIDEKICK00000001"),
                                          Not(Contains("NPC1")), Not(Contains(me_))));
  // The code is sent in upper case and still finds ほたる, so the lookup must not depend on case.
  EXPECT_EQ(Rows(FriendFunction::friend_request, {{}, ToUpper(otherCode_), 1}),
            "[{'nick':'ほたる'}]");
  EXPECT_EQ(Add("SIDEKICK00000001"), 0);
  // The added friends stand ahead of the four built-in ones, which is why other tests can read an
  // added friend with at(0).
  EXPECT_THAT(Ids(Friends()),
              ElementsAre(other_, "SIDEKICK00000001", "NPC1", "NPC2", "NPC3", "NPC4"));
  EXPECT_FALSE(Friends().at(0).follower);
  EXPECT_THAT(HelperIds(), Not(Contains(other_)));

  // ほたる asked for nobody, yet あかり now heads her list, marked as a follower until she answers. The
  // answer 1 accepts and clears the mark, while the 0 in the next test refuses.
  Become("ほたる");
  EXPECT_TRUE(Friends().at(0).follower);
  EXPECT_THAT(HelperIds(), Not(Contains(me_)));
  EXPECT_EQ(Post(APICommand::FRIEND_ANSWER, APIFriendAnswerReq{{}, me_, 1}).result, 0);
  EXPECT_FALSE(Friends().at(0).follower);
}

TEST_P(FunctionsFriends, EachRefusalHasItsCode) {
  EXPECT_EQ(Add(me_), 1403);
  EXPECT_EQ(Add("NPC1"), 1401);
  EXPECT_EQ(Rows(FriendFunction::friend_request, {{}, "", 1}), "1405");
  SetTable("sc_common_value", "{'field':[{'max_friend_count':1,'max_request_friend_count':0}]}");
  EXPECT_EQ(Add(other_), 1406);
  // The request passes under a limit of 1 although four built-in friends are listed, so those take
  // up no place. ほたる then fills the one place, and the next request meets 1402.
  SetTable("sc_common_value", "{'field':[{'max_friend_count':1,'max_request_friend_count':1}]}");
  EXPECT_EQ(Add(other_), 0);
  EXPECT_EQ(Add("SIDEKICK00000001"), 1402);

  Become("ほたる");
  // A refusal keeps あかり from asking again for a day. One second past it the request passes, still
  // under the limit of 1 and without the 1401 of a standing friend, so the refusal also took ほたる
  // off あかり's list.
  EXPECT_EQ(Post(APICommand::FRIEND_ANSWER, APIFriendAnswerReq{{}, me_, 0}).result, 0);
  Become("あかり");
  EXPECT_EQ(Add(other_), 1613);
  host_->MoveBothClocks(kDay + 1);
  EXPECT_EQ(Add(other_), 0);
}

// ほたる registered before あかり and tries to take あかり's codes as her own.
TEST_P(FunctionsFriends, EachCodeStaysWithItsOnePlayer) {
  // Both are read while あかり is signed in, since the claims below are made as ほたる.
  const std::string code = Get("public_id");
  const std::string transferId = Get("support_id");
  Become("ほたる");
  const UserData before = WholeRecord();
  // A player id in other case or behind a space counts as taken too, so nobody can hold a
  // look-alike of another player's id.
  const std::pair<std::string, std::string> claims[] = {
      {"public_id", code},        {"public_id", ToLower(me_)}, {"public_id", " " + me_},
      {"support_id", transferId}, {"player_id", me_},
  };
  for (const auto& [key, value] : claims) {
    // The coin entry rides along in every write, so the comparison after the loop also shows that
    // one refused entry keeps the rest of its write out.
    EXPECT_EQ(Await(backend::WriteUserData({{key, value}, {"coin", "9"}})).Failure().code,
              backend::kValueTaken)
        << key << " " << value;
  }
  EXPECT_EQ(WholeRecord(), before);
  // Writing the code that one already holds is no clash, so the check has to leave out the
  // writer's own record.
  EXPECT_TRUE(Await(backend::WriteUserData({{"public_id", Get("public_id")}})));

  // Codes that were taken before each was kept to one player: the id that the screen shows
  // outranks a public code, and a public code that two hold is nobody's.
  Become("つばき");
  HoldAsBefore(other_, ToLower(me_));
  EXPECT_EQ(Rows(FriendFunction::friend_request, {{}, me_, 1}), "[{'nick':'あかり'}]");
  // あかり still holds this code, so it now has two holders, and the search ends in 1405 instead of
  // picking one of them.
  HoldAsBefore(other_, code);
  EXPECT_EQ(Rows(FriendFunction::friend_request, {{}, ToUpper(code), 1}), "1405");
}

TEST_P(FunctionsFriends, AHelperRestsForADayEvenIfDroppedAndAddedAgain) {
  Add(other_);
  // Starting the stage with ほたる as helper is enough to begin her rest; the battle is never ended
  // here.
  EXPECT_EQ(StartStage(1, 1, other_).result, 0);
  EXPECT_EQ(Code(FriendFunction::friend_delete, {{}, other_}), 0);
  // The four left are the built-in friends, so ほたる's entry is gone and her rest has to be kept
  // apart from it. After the new request and 400 seconds, 86400 - 400 = 86000 seconds remain, give
  // or take 2.
  EXPECT_EQ(Friends().size(), 4u);
  Add(other_);
  host_->MoveBothClocks(400);
  EXPECT_NEAR(Friends().at(0).help_remaining_time, kDay - 400, 2);
  // The wait for a battle against a friend is counted separately from the rest of a helper.
  EXPECT_EQ(Friends().at(0).pvp_remaining_time, 0);
}

TEST_P(FunctionsFriends, BothRoadsTellTheTeamLastFielded) {
  // A slot holds the id of an owned unit's row, not its unit_id. The third slot of team 2 holds 5,
  // which leads to the row with unit_id 3, level 4 and sc_count 2. Team 1 would give unit 1
  // instead, so the answer tells which team was fielded.
  Set({{"unit",
        "{'field':[{'id':1,'unit_id':1,'level':1},{'id':5,'unit_id':3,'level':4,'sc_count':2}]}"},
       {"team", "{'field':[{'team_id':1,'slot':[1,0,0,0,0]},{'team_id':2,'slot':[0,0,5,0,0]}]}"}});
  // The stage is started with team 2, and that alone makes it the team shown to others.
  EXPECT_EQ(Code(StageFunction::stage_battle_start, {{}, 1, 2, 1}), 0);
  Become("ほたる");
  EXPECT_EQ(Rows(FriendFunction::current_team_unit, {{}, me_}),
            "[{'level':4,'unit_id':3,'sc_count':2}]");
  // The second road is the posted command. It is asked about a built-in friend, who has no sign-in
  // in this test and must have a team all the same.
  EXPECT_THAT(
      Post<APICurrentTeamUnitRes>(APICommand::CURRENT_TEAM_UNIT, APICurrentTeamUnitReq{{}, "NPC1"})
          .field,
      Not(IsEmpty()));
}

TEST_P(FunctionsFriends, ASocialFriendIsFoundUntilAdded) {
  // The search is by a list of social ids; "x" belongs to nobody and simply adds no row.
  const auto found = [&] {
    return Ids(Post<APIPlayerFaceookFriendRes>(APICommand::PLAYER_FACEBOOK_FRIEND,
                                               APIPlayerFaceookFriendReq{{}, {"x", "77"}})
                   .field);
  };
  Become("ほたる");
  EXPECT_EQ(
      Post(APICommand::PLAYER_FACEBOOK_ID_REGIST, APIPlayerFacebookRegistReq{{}, "77"}).result, 0);
  Become("あかり");
  EXPECT_THAT(found(), ElementsAre(other_));
  // Nobody else can be asked for in the name of that social id.
  EXPECT_EQ(
      Post(APICommand::PLAYER_FACEBOOK_ID_REGIST, APIPlayerFacebookRegistReq{{}, "77"}).result,
      1203);
  // Sending the same request twice succeeds both times, unlike a repeated request by player id,
  // which is refused once the two are friends.
  for (int send = 0; send < 2; ++send) {
    EXPECT_EQ(Post(APICommand::FRIEND_REQUEST, APIFriendRequestReq{{}, other_, 2}).result, 0);
  }
  EXPECT_THAT(found(), IsEmpty());
}

// The link is kept for good, so a whole request's worth of id would be kept too.
TEST_P(FunctionsFriends, ASocialIdIsRefusedBeyondTheLengthOfOne) {
  const auto link = [&](const std::string& id) {
    return Post(APICommand::PLAYER_FACEBOOK_ID_REGIST, APIPlayerFacebookRegistReq{{}, id}).result;
  };
  const auto found = [&](const std::string& id) {
    return Ids(Post<APIPlayerFaceookFriendRes>(APICommand::PLAYER_FACEBOOK_FRIEND,
                                               APIPlayerFaceookFriendReq{{}, {id}})
                   .field);
  };
  const std::string longest(128, '7');
  Become("ほたる");
  // The lengths tried include 129, one above the limit, and 100000, far beyond it.
  for (const std::string& id : {std::string(), longest + "7", std::string(100'000, '7')}) {
    EXPECT_EQ(link(id), 1001) << id.size();
  }
  Become("あかり");
  // Nothing of the refused id may have been stored, not even under あかり's search for the same text.
  EXPECT_THAT(found(longest + "7"), IsEmpty());
  Become("ほたる");
  // Exactly 128 characters are still accepted, and the search below has to find the id at its full
  // length.
  EXPECT_EQ(link(longest), 0);
  Become("あかり");
  EXPECT_THAT(found(longest), ElementsAre(other_));
}

TEST_P(FunctionsFriends, AFollowerCanBeFoughtOnceADayAndStonesComeAsGifts) {
  SetServerTable("friend_battle",
                 "{'id':1,'battle_json':'arena','player_succeed_coin':9,'player_succeed_exp':130}");
  // The win pays 130 experience, which is exactly the total listed for level 2.
  SetTable("player_exp_m", "{'field':[{'level':1,'total':0},{'level':2,'total':130}]}");
  const auto start = [&](const std::string& id) {
    return Post<APIPvpBattleStartRes>(APICommand::PVP_BATTLE_START,
                                      APIPvpBattleStartReq{{}, 1, id});
  };
  // ほたる is not on あかり's list yet, so there is nobody to fight and no wait may begin.
  ExpectRefusal(1404, [&] { return start(other_).result; });
  Become("ほたる");
  // This request makes ほたる a follower of あかり, and that is enough for a battle; あかり does not have
  // to accept. The treasure and the tower level set next belong to ほたる, so finding them in the
  // battle shows that the opponent's record is read.
  Add(me_);
  Set({{"treasure", "{'field':[{'small_treasure':8,'count':1}]}"},
       {"upgrade", "{'field':[{'type':'tower_hp','level':2}]}"}});
  Become("あかり");
  EXPECT_EQ(
      First(Post<APIPvpJsonRes>(APICommand::PVP_BATTLE_JSON, APIPvpJsonReq{{}, 1})).battle_json,
      "arena");

  const auto started = start(other_);
  const rows::BothUpgrades upgrades = First(started).upgrade_info.at(0);
  EXPECT_GT(upgrades.enemy.value().tower_hp, upgrades.player.value().tower_hp);
  EXPECT_EQ(First(started).enemy_treasure_info.at(0).small_treasure, 8);
  // The wait begins with the start of the battle, before it has been won or lost, so leaving a
  // battle does not give another try.
  EXPECT_NEAR(Friends().at(0).pvp_remaining_time, kDay, 2);
  ExpectRefusal(1102, [&] { return start(other_).result; });

  const auto end = First(Post<APIInfinityBattleEndRes>(
      APICommand::PVP_BATTLE_END, APIPvpBattleEndReq{{}, kWin, TokenOf(started)}));
  EXPECT_EQ(end.reward.at(1).coin_free, 9);
  // The stones go to the gift box, so the balance itself stays at 0.
  EXPECT_EQ(Number("android_seal_free"), 0);
  EXPECT_THAT(Gifts(), ElementsAre("SEAL 5", "SEAL 1"));
  // The wait is counted for each opponent, so NPC4 can be fought while ほたる's wait still runs.
  EXPECT_TRUE(First(start("NPC4")).upgrade_info.at(0).enemy);
}

// A changed client writes the tags as it likes, and a won battle against a built-in friend once
// paid again at once. The lobby still reads the wait from the tags and the friend list.
TEST_P(FunctionsFriends, TheWaitForARematchIsTheServersOwn) {
  SetServerTable("friend_battle", "{'id':1,'battle_json':'arena'}");
  const auto start = [&] {
    return Post<APIPvpBattleStartRes>(APICommand::PVP_BATTLE_START,
                                      APIPvpBattleStartReq{{}, 1, "NPC4"})
        .result;
  };
  const auto tagged = [&] {
    const auto listed = Await(backend::ReadFriends());
    // The iterator is used without a check, so NPC4 has to be on the list.
    const auto found = std::ranges::find(*listed, "NPC4", &backend::Friend::friend_id);
    return json::Read<FriendTags>(found->tags.at(0)).pvp_expiry_at;
  };
  const auto waitListed = [&] {
    // The list is kept in a variable because the iterator points into it; a search in the
    // temporary result would leave nothing to read from.
    const std::vector<rows::Friend> listed = Friends();
    return std::ranges::find(listed, "NPC4", &rows::Friend::player_id)->pvp_remaining_time;
  };
  EXPECT_EQ(start(), 0);
  EXPECT_NE(tagged(), "");
  // The tag now claims that the wait ended long ago. The server has to refuse the start all the
  // same and still list almost a full day.
  ASSERT_TRUE(Await(backend::SetFriendTags(
      "NPC4", {R"({"friend_type":2,"pvp_expiry_at":"2000-01-01 00:00:00"})"})));
  ExpectRefusal(1102, start);
  EXPECT_NEAR(waitListed(), kDay, 2);

  // With 30 seconds left the start passes and begins a new wait. With 120 seconds left, further
  // down, it is refused even though the tags were emptied, so the allowance lies between the two.
  host_->MoveBothClocks(kDay - 30);
  EXPECT_EQ(start(), 0) << "the lobby may be done a moment early";
  ASSERT_TRUE(Await(backend::SetFriendTags("NPC4", {"{}"})));
  host_->MoveBothClocks(kDay - 120);
  ExpectRefusal(1102, start);
}

TEST_P(FunctionsFriends, TheEndlessModePaysByTheWaveAndRanksTheBestRun) {
  SetServerTable("endless", "{'id':1,'battle_json':'waves','player_succeed_coin':100}");
  const auto start = [&] {
    return Post<APIInfinityBattleStartRes>(APICommand::INFINITY_BATTLE_START,
                                           APIInfinityBattleStartReq{{}, 1});
  };
  // A run ends as lost, since the endless mode stops when the player falls. TokenOf also checks
  // that the start succeeded.
  const auto run = [&](int score, int seconds) {
    return First(Post<APIInfinityBattleEndRes>(
        APICommand::INFINITY_BATTLE_END,
        APIInfinityBattleEndReq{{}, kLose, TokenOf(start()), {}, score, seconds}));
  };
  const auto ranking = [&](int type) {
    return Post<APIInfinityScoreAllRes>(APICommand::INFINITY_SCORE_ALL,
                                        APIInfinityScoreAllReq{{}, type})
        .field;
  };
  // A new player's level is too low for this mode; level 3, set next, is enough.
  ExpectRefusal(1605, [&] { return start().result; });
  Set({{"level", "3"}});
  EXPECT_EQ(
      First(Post<APIInfinityJsonRes>(APICommand::INFINITY_BATTLE_JSON, APIInfinityJsonReq{{}, 1}))
          .battle_json,
      "waves");

  // Each wave pays the player_succeed_coin of the table: 90 * 100 = 9000.
  EXPECT_EQ(run(912003, 1200).reward.at(1).reward_count, 9000) << "90 waves, and 20 minutes";
  // The second run leaves raid_heart at 3, and its score of 50 must not replace the better 912003.
  EXPECT_EQ(run(50, 5).player.at(0).raid_heart, 3);
  EXPECT_EQ(ranking(1).at(0).score, 912003);
  EXPECT_TRUE(ranking(1).at(0).is_me);
  // ほたる has neither a run nor あかり as a friend, so ranking 1 shows her just the built-in friends.
  // Ranking 2 reaches beyond friends and is led by me_, which remains あかり's id whoever is signed
  // in.
  Become("ほたる");
  EXPECT_THAT(Ids(ranking(1)), ElementsAre("NPC4", "NPC3", "NPC2", "NPC1"));
  EXPECT_EQ(ranking(2).at(0).player_id, me_);
}

// Runs the tests above once for each storage engine; a TEST_P without this is not run at all.
INSTANTIATE_TEST_SUITE_P(Engines, FunctionsFriends, kBothEngines,
                         testing::PrintToStringParamName());
