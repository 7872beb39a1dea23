// SPDX-License-Identifier: GPL-3.0-or-later
#include <SQLiteCpp/SQLiteCpp.h>

#include "network/records/account_records.h"
#include "network/records/arena_records.h"
#include "network/records/friend_records.h"
#include "network/records/raid_records.h"
#include "platform/backend/codec.h"
#include "rules/content/friend_function.h"
#include "server/functions/function_test.h"
#include "server/functions/raids/raid_board.h"
#include "server/server.h"
#include "support/remote_player.h"
#include "support/server_process.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Checks what players see of one another in the helper list, friend list, rankings, raids and
// social links when a record is unreadable, when the file has an older layout, and when a player
// has been removed. The fixture builds three players through the in-process server and keeps the
// session tickets of two. Tests that need a second server first change the database file with SQL,
// then start a ServerProcess on the same folder and speak to it with those tickets. That order
// matters, since the upgrade happens when the process opens the file.
template <class Row>
std::vector<std::string> Ids(const std::vector<Row>& players) {
  std::vector<std::string> ids;
  for (const Row& player : players) ids.push_back(player.player_id);
  return ids;
}

// Joins id and score, as in an id, a space and 500, so that comparing two such lists checks
// members, order and scores at once.
std::vector<std::string> RankedIds(const APIInfinityScoreAllRes& ranking) {
  std::vector<std::string> ranked;
  for (const RankingPlayerInfo& row : ranking.field)
    ranked.push_back(row.player_id + " " + std::to_string(row.score));
  return ranked;
}

std::vector<std::string> RaidIds(const APIRaidAllRes& raids) {
  std::vector<std::string> ids;
  for (const rows::Raid& raid : raids.field) ids.push_back(raid.raid_uuid);
  return ids;
}

// The tables and records of a file from before the lists had tables of their own, and so from
// before the limits' tables and the index of the records' owners too.
constexpr char kOlderVersion[] = R"(
DROP INDEX sessions_by_player_in_order;
CREATE INDEX sessions_by_player ON sessions (player);
DROP TABLE code_holders;
DROP INDEX shared_records_by_owner;
DROP TABLE try_limits;
DROP TABLE rate_buckets;
DROP TABLE rematches;
DROP TABLE event_log_days;
DROP TABLE gifts;
DROP TABLE gift_boxes;
INSERT INTO shared_records (collection, key, owner, value)
  SELECT 'endless_scores', player, player, '{"player_id":"' || player || '","score":' || score || '}'
  FROM endless_best ORDER BY number;
INSERT INTO shared_records (collection, key, owner, value)
  SELECT 'social_links', player, player,
         '{"player_id":"' || player || '","social_id":"' || social_id || '"}'
  FROM social_links ORDER BY number;
DROP TABLE profiles;
DROP TABLE endless_best;
DROP TABLE raid_members;
DROP TABLE social_links;
DROP INDEX user_data_by_code;
DELETE FROM counters WHERE name IN ('profiles', 'endless_best', 'social_links');
PRAGMA user_version = 1;
)";

}  // namespace

// "わるもの" is in every list that others read: a friend of "あかり", who sees the raid that he
// found, with a best endless run; "ほたる" knows nobody.
class FunctionsSharedLists : public FunctionTest {
 protected:
  // Requests go out as the player who was made current last, so the level, the run and the friend
  // request have to follow the right Become, and the tests begin as あかり. The table is set before
  // the first run because RunEndless starts a battle from it.
  FunctionsSharedLists() {
    SetServerTable("endless", "{'id':1,'battle_json':'waves','player_succeed_coin':100}");
    other_ = Remember(Become("ほたる"));
    bad_ = Become("わるもの");
    Set({{"level", "5"}});
    RunEndless(500);
    Remember(Become("あかり"));
    Set({{"level", "5"}});
    EXPECT_EQ(Code(FriendFunction::friend_request, {{}, bad_, APIFriendRequestReq::ID}), 0);
    RunEndless(300);
    // Puts the raid on the board as its finder, without playing a battle. Both players are
    // enrolled, with 10 and 5 points, and the end in 2999 keeps it running during the tests.
    host_->LocalServer().ActAs(bad_, [&](server::Context& context) {
      const server::RaidBoard board(context);
      server::Raid raid = {.uuid = uuid_,
                           .raid_id = 1,
                           .finder_id = bad_,
                           .hp = 100,
                           .ends_at = DateTime::Utc(2999, 1, 1)};
      raid.Enrol(bad_).score = 10;
      raid.Enrol(me_).score = 5;
      board.Save(raid);
    });
  }

  // Takes the ticket of the session that is open now, so call it before the next Become. It hands
  // the id back so that it can wrap Become.
  std::string Remember(const std::string& playerId) {
    tickets_[playerId] = backend::SessionTicket();
    return playerId;
  }

  // Plays a whole run as the current player; the end has to carry the token of its own start. The
  // battle is reported as lost and still ranks: the 500 of わるもの appears in the global list.
  void RunEndless(int score) {
    const auto start = Post<APIInfinityBattleStartRes>(APICommand::INFINITY_BATTLE_START,
                                                       APIInfinityBattleStartReq{{}, 1});
    EXPECT_EQ(Post(APICommand::INFINITY_BATTLE_END,
                   APIInfinityBattleEndReq{{}, kLose, TokenOf(start), {}, score, 1})
                  .result,
              0);
  }
  APIInfinityScoreAllRes Ranking(int type) {
    return Post<APIInfinityScoreAllRes>(APICommand::INFINITY_SCORE_ALL,
                                        APIInfinityScoreAllReq{{}, type});
  }

  // As if it had been written before the server checked numbers, or changed from outside.
  SQLite::Database OpenDatabase() const {
    // Without OPEN_CREATE a wrong path throws here instead of leaving a new, empty database for
    // the test to work on.
    return SQLite::Database((dataFolder_.Path() / server::Server::kDatabaseFile).string(),
                            SQLite::OPEN_READWRITE);
  }

  // Changes the row by SQL, because WriteUserData refuses a value such as abc for a number key.
  void Spoil(const std::string& playerId, const std::string& key) {
    SQLite::Database database = OpenDatabase();
    SQLite::Statement spoil(database,
                            "UPDATE user_data SET value = 'abc' WHERE player = ? AND key = ?");
    spoil.bind(1, playerId);
    spoil.bind(2, key);
    // exec returns the number of changed rows. Zero would mean that the record has no such key,
    // and the test would go on with nothing spoiled.
    EXPECT_EQ(spoil.exec(), 1);
  }

  // Holds あかり and ほたる. The constructor keeps no ticket for わるもの, so at() would throw for him.
  std::map<std::string, std::string> tickets_;  // of each player, by id
  std::string other_;
  std::string bad_;
  const std::string uuid_ = "0123456789ABCDEF0123456789ABCDEF";
};

TEST_F(FunctionsSharedLists, AValueThatTheGameCannotMakeIsRefusedAndChangesNothing) {
  // A number has one spelling: digits without a sign, space, leading zero, fraction or exponent.
  // The range depends on the key, since 0 is taken for current_team but not for level, and
  // 2147483648 is one more than a signed 32-bit integer can hold. A public_id may have 64
  // characters but not 65.
  const struct {
    const char* key;
    std::string value;
    bool taken;
  } cases[] = {
      {"level", "7", true},
      {"level", "abc", false},
      {"level", "0", false},
      {"level", "", false},
      {"level", " 7", false},
      {"level", "+7", false},
      {"level", "07", false},
      {"level", "7.0", false},
      {"level", "2147483648", false},
      {"coin", "99999999", true},
      {"coin", "-1", false},
      {"exp", "1e3", false},
      {"current_team", "0", true},
      {"heart_recharge_time", "1790000000", true},
      {"heart_recharge_time", "-5", false},
      {"raid_heart_recharge_time", "253402300800", false},
      {"nickname_note", "abc", true},  // not a number key: any text
      {"public_id", std::string(64, 'c'), true},
      {"public_id", std::string(65, 'c'), false},  // a code, which an index finds
  };
  for (const auto& [key, value, taken] : cases) {
    SCOPED_TRACE(std::string(key) + " = '" + value + "'");
    // Read afresh for each case, because the values that were taken stay in the record for the
    // cases after them.
    const UserData before = WholeRecord();
    const auto written = Await(backend::WriteUserData({{"pvp_ticket", "3"}, {key, value}}));
    if (taken) {
      EXPECT_TRUE(written);
      EXPECT_EQ(Get(key), value);
    } else {
      EXPECT_EQ(written.Failure().code, backend::kInvalidRequest);
      EXPECT_EQ(ChangedEntries(before, WholeRecord()), UserData());
    }
  }
}

// As a record that was written before the server checked its numbers, in a file that the server
// then upgrades.
TEST_F(FunctionsSharedLists, AnUnreadableRecordIsLeftOutOfOthersListsAndNoted) {
  Spoil(bad_, "level");
  Spoil(bad_, "current_team");
  OpenDatabase().exec(kOlderVersion);
  // The tickets came from the in-process server. They work here too because both servers use the
  // same data folder.
  ServerProcess process(dataFolder_.Path());
  RemotePlayer other(process.Url(), tickets_.at(other_));
  RemotePlayer me(process.Url(), tickets_.at(me_));

  const auto helpers = other.Function<APIHelperRes>("helper");
  // Finding あかり in the same answer shows that one bad record drops out by itself and does not
  // empty the list.
  EXPECT_THAT(Ids(helpers.field), testing::AllOf(Contains(me_), Not(Contains(bad_))));
  const auto global =
      other.Form<APIInfinityScoreAllRes>("infinity_score_all/", {{"score_type", "2"}});
  EXPECT_THAT(Ids(global.field), testing::AllOf(Contains(me_), Not(Contains(bad_))));

  const auto friends = me.Function<APIFriendAllRes>("friend_all");
  EXPECT_THAT(Ids(friends.field), testing::AllOf(Contains("NPC1"), Not(Contains(bad_))));
  const auto ranking =
      me.Form<APIInfinityScoreAllRes>("infinity_score_all/", {{"score_type", "1"}});
  EXPECT_THAT(Ids(ranking.field), testing::AllOf(Contains(me_), Not(Contains(bad_))));
  // The raid stays visible although its finder cannot be read. Just his row leaves the record of
  // its members, so あかり stands there alone.
  EXPECT_EQ(First(me.Function<APIRaidAllRes>("raid_all")).raid_uuid, uuid_);
  const auto record = me.Function<APIRaidRecordRes>("raid_record", {{"raid_uuid", uuid_}});
  EXPECT_EQ(Ids(record.field), std::vector{me_});
  // His team's number reads as a missing one, and so as his first team.
  EXPECT_EQ(me.Function<APIResponse>("current_team_unit", {{"target_player_id", bad_}}).result, 0);

  EXPECT_THAT(process.TakeOutput(), HasSubstr("player " + bad_));
}

TEST_F(FunctionsSharedLists, AnOlderFileIsUpgradedAndItsListsAnswerAsBefore) {
  Become("ほたる");
  // Gives the social links a row, so that the upgrade has one to carry over.
  EXPECT_EQ(
      Post(APICommand::PLAYER_FACEBOOK_ID_REGIST, APIPlayerFacebookRegistReq{{}, "77"}).result, 0);
  std::vector<std::string> helpers = Ids(Ask<APIHelperRes>(FriendFunction::helper).field);
  // The helpers may come in another order after the upgrade, so both lists are sorted. Rankings
  // and raids are compared in the order in which they arrive.
  std::ranges::sort(helpers);
  Become("あかり");
  const auto global = RankedIds(Ranking(APIInfinityScoreAllReq::GLOBAL));
  const auto friends = RankedIds(Ranking(APIInfinityScoreAllReq::FRIEND));
  const auto raids = RaidIds(Ask<APIRaidAllRes>(StageFunction::raid_all));
  // Makes sure that there is something to lose: two empty lists would also be equal after the
  // upgrade.
  EXPECT_THAT(global, Contains(bad_ + " 500"));
  EXPECT_THAT(raids, testing::ElementsAre(uuid_));
  // The script copies scores and social links into shared_records as JSON before it drops their
  // tables, then sets user_version back to 1. The next server to open the file has to undo all of
  // that.
  OpenDatabase().exec(kOlderVersion);

  ServerProcess(dataFolder_.Path()).Kill();  // the upgraded file opens again as it is
  const ServerProcess process(dataFolder_.Path());
  RemotePlayer other(process.Url(), tickets_.at(other_));
  RemotePlayer me(process.Url(), tickets_.at(me_));
  std::vector<std::string> helpersAfter = Ids(other.Function<APIHelperRes>("helper").field);
  std::ranges::sort(helpersAfter);
  EXPECT_EQ(helpersAfter, helpers);
  EXPECT_EQ(
      RankedIds(me.Form<APIInfinityScoreAllRes>("infinity_score_all/", {{"score_type", "2"}})),
      global);
  EXPECT_EQ(
      RankedIds(me.Form<APIInfinityScoreAllRes>("infinity_score_all/", {{"score_type", "1"}})),
      friends);
  EXPECT_EQ(RaidIds(me.Function<APIRaidAllRes>("raid_all")), raids);
  const auto socialFriends = [&](const std::string& socialId) {
    return Ids(me.Form<APIPlayerFaceookFriendRes>("player_facebook_friend/",
                                                  {{"facebook_friend_id_list[]", socialId}})
                   .field);
  };
  EXPECT_EQ(socialFriends("77"), std::vector{other_});
  // A new number has to replace the row that the upgrade carried over. If it were added beside it,
  // 77 would still find ほたる.
  other.Form<APIResponse>("player_facebook_id_regist/", {{"facebook_id", "78"}});
  EXPECT_THAT(socialFriends("77"), IsEmpty());
  EXPECT_EQ(socialFriends("78"), std::vector{other_});
}

TEST_F(FunctionsSharedLists, ARemovedPlayerLeavesTheHelpersAndTheRankings) {
  Become("わるもの");
  EXPECT_EQ(Code(PlayerFunction::player_remove), 0);
  Become("ほたる");
  EXPECT_THAT(Ids(Ask<APIHelperRes>(FriendFunction::helper).field), Not(Contains(bad_)));
  // The ranking still holds another player, so the absence of わるもの is not that of an empty list.
  EXPECT_THAT(Ids(Ranking(APIInfinityScoreAllReq::GLOBAL).field),
              testing::AllOf(Contains(me_), Not(Contains(bad_))));
  Become("あかり");
  EXPECT_THAT(Ids(Ranking(APIInfinityScoreAllReq::FRIEND).field), Not(Contains(bad_)));
}
