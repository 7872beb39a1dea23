// SPDX-License-Identifier: GPL-3.0-or-later
#include <barrier>
#include <future>

#include "network/records/friend_records.h"
#include "network/records/function_records.h"
#include "network/records/raid_records.h"
#include "platform/backend/codec.h"
#include "rules/content/friend_function.h"
#include "rules/content/raid_battle_function.h"
#include "server/functions/function_test.h"
#include "server/functions/raids/raid_board.h"
#include "server/server.h"
#include "support/remote_player.h"
#include "support/server_process.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Another player's game, on a connection of its own.
class RemoteRaider {
 public:
  RemoteRaider(const std::string& url, std::string ticket) : player_(url, std::move(ticket)) {}

  APIRaidBattleStartRes Start(const std::string& uuid) {
    return player_.Run<APIRaidBattleStartRes>("raid_battle_start",
                                              parameters::RaidBattleStart{uuid, 1});
  }
  // The token is taken from the first row of the start, so the start must have been let in. The
  // battle is reported as lost, and its damage counts even so.
  void End(const APIRaidBattleStartRes& start, int damage) {
    const std::string token = start.field.at(0).battle_log.at(0).battle_token;
    player_.Function<APIRaidBattleEndRes>("raid_battle_end",
                                          parameters::RaidBattleEnd{0, damage, token});
  }

 private:
  RemotePlayer player_;
};

}  // namespace

// "あかり" has just found a boss of 1000 hit points.
class FunctionsRaids : public FunctionTest {
 protected:
  FunctionsRaids() {
    // The tests rely on find_rate 10000 to make the win at level 5 find the boss. The prizes go by
    // rank in the order of the list: SEAL 10 for the first and COIN 50 for the second.
    SetServerTable("raid", R"({'raid_id':1,'boss_id':30001,'level':5,'hp':1000,'min_player_level':1,
        'find_rate':10000,'battle_json':'waves','player_succeed_coin':900,'player_failed_exp':3,
        'prizes':[{'reward_type':'SEAL','reward_count':10},{'reward_type':'COIN','reward_count':50}]})");
    EXPECT_THAT(WinStage(1).is_raid, ElementsAre(0)) << "below the first raid level";
    Set({{"level", "5"}});
    EXPECT_THAT(WinStage(1).is_raid, ElementsAre(1));
    uuid_ = Listed().raid_uuid;
  }

  // Leaves the named player signed in. Her one-sided request to あかり is enough to show her the
  // boss, without an answer from あかり.
  void BecomeFriend(const std::string& name) {
    Become(name);
    Set({{"level", "5"}});
    Code(FriendFunction::friend_request, {{}, me_, APIFriendRequestReq::ID});
  }
  // Reads the first row, so it can be used only while the signed-in player has a boss listed.
  rows::Raid Listed() { return First(Ask<APIRaidAllRes>(StageFunction::raid_all)); }
  APIRaidBattleStartRes Start() {
    return Ask<APIRaidBattleStartRes>(RaidBattleFunction::raid_battle_start, {{}, uuid_, 1});
  }
  // The score is the damage that the client claims; the server cuts it to the hit points left and
  // decides for itself whether the battle was won.
  rows::RaidBattleEnd End(const std::string& token, int result, int score) {
    return First(Ask<APIRaidBattleEndRes>(RaidBattleFunction::raid_battle_end,
                                          {{}, result, token, {}, score}));
  }
  std::string PastStatus() { return First(Ask<APIRaidAllRes>(StageFunction::raid_history)).status; }

  std::string uuid_;
};

TEST_P(FunctionsRaids, ALonePlayerWearsTheBossDown) {
  EXPECT_THAT(WinStage(1).is_raid, ElementsAre(0)) << "one boss at a time";
  EXPECT_EQ(Rows(StageFunction::raid_json, {{}, 1}), "[{'raid_json':'waves','boss_id':30001}]");
  EXPECT_EQ(Ask<APIRaidRewardRes>(StageFunction::raid_reward, {{}, 5}).field.at(1).rank, 2);

  // The client reports a win, but 1000 - 400 leaves 600 hit points, so the server turns the result
  // into a loss.
  const rows::RaidBattleEnd first = End(TokenOf(Start()), kWin, 400);
  EXPECT_THAT(first.battle_result, ElementsAre(kLose)) << "the boss still stands";
  EXPECT_EQ(first.player.at(0).raid_heart, 4);
  // The same player has to wait before joining again. The listed rejoin time is exactly long
  // enough, as the next start shows.
  ExpectRefusal(1614, [&] { return Start().result; });
  host_->MoveBothClocks(Listed().rejoin_remain_time);

  const auto second = Start();
  EXPECT_EQ(First(second).raid_info.at(0).raid_hp, 600);
  // The claimed 5000 is cut to the 600 that were left, so the scores add up to the boss's 1000.
  const rows::RaidBattleEnd last = End(TokenOf(second), kWin, 5000);
  EXPECT_EQ(last.score, 600);
  EXPECT_EQ(last.reward.at(1).reward_count, 900);
  // A lone attacker is first in the ranking and gets the first prize, but not the second.
  EXPECT_THAT(Gifts(), ElementsAre("SEAL 10"));
  EXPECT_EQ(PastStatus(), "SUCCEED");
  EXPECT_EQ(Rows(StageFunction::raid_all), "[]");
  ExpectRefusal(1228, [&] { return Start().result; });
}

TEST_P(FunctionsRaids, StrangersSeeNothingAndTheBossLeaves) {
  Become("よそもの");
  Set({{"level", "5"}});
  EXPECT_EQ(Rows(StageFunction::raid_all), "[]");
  // A stranger who knows the id is still refused, with another code than the 1228 for a boss that
  // is gone.
  ExpectRefusal(1227, [&] { return Start().result; });

  Become("あかり");
  // Some damage is done before the boss leaves, so the empty gift box at the end shows that damage
  // alone earns no prize.
  End(TokenOf(Start()), kLose, 10);
  host_->MoveBothClocks(Listed().remain_time);
  ExpectRefusal(1228, [&] { return Start().result; });
  EXPECT_EQ(PastStatus(), "FAILED");
  EXPECT_THAT(Gifts(), IsEmpty());
}

TEST_P(FunctionsRaids, AnAttackExpiresByItselfAndItsLateDamageCounts) {
  const std::string late = TokenOf(Start());
  host_->MoveBothClocks(100);
  // 100 seconds after the start 90 remain, so an attack holds the boss for 190 seconds.
  EXPECT_NEAR(
      First(Ask<APICheckRaidTimeRes>(StageFunction::check_raid_time, {{}, late})).join_remain_time,
      90, 2);
  BecomeFriend("ほたる");
  EXPECT_EQ(Listed().join_player_nickname, "あかり");
  // あかり's attack still holds the boss, so a friend who can see it is turned away until the time is
  // up.
  ExpectRefusal(1226, [&] { return Start().result; });
  host_->MoveBothClocks(Listed().join_remain_time + 1);
  // ほたる gets in although あかり never ended her battle; the passing of time alone has freed the boss.
  const std::string next = TokenOf(Start());

  Become("あかり");
  EXPECT_EQ(Code(StageFunction::check_raid_time, {{}, late}), 1231);
  // The token has run out for the time check, yet its 300 damage is still taken off: 1000 - 300 =
  // 700.
  EXPECT_EQ(End(late, kLose, 300).boss_hp, 700);
  EXPECT_EQ(Listed().join_player_nickname, "ほたる") << "a late end must not free the boss";

  Become("ほたる");
  // The claimed 1000 is cut to the 700 left. That puts ほたる first with 700 and あかり second with 300,
  // and the prizes follow that order.
  EXPECT_EQ(End(next, kWin, 1000).raid_status, "SUCCEED");
  const auto ranking = Ask<APIRaidRecordRes>(StageFunction::raid_record, {{}, uuid_}).field;
  EXPECT_EQ(ranking.at(0).score, 700);
  EXPECT_EQ(ranking.at(1).nick, "あかり");
  EXPECT_THAT(Gifts(), ElementsAre("SEAL 10"));
  Become("あかり");
  EXPECT_THAT(Gifts(), ElementsAre("COIN 50"));
}

TEST_P(FunctionsRaids, OfSeveralWhoStartAtOnceOverHttpOneGetsInAndNoDamageIsLost) {
  // Six times 100 is 600, less than the boss's 1000. It survives them all, so no damage is cut and
  // a lost hit would show in the final count.
  constexpr int kRaiders = 6;
  constexpr int kDamage = 100;
  std::vector<std::string> tickets;
  for (int i = 0; i < kRaiders; ++i) {
    BecomeFriend("なかま" + std::to_string(i));
    // The ticket belongs to whoever is signed in, so it is taken before the next player signs in.
    tickets.push_back(backend::SessionTicket());
  }
  // The other process shares this database but reads the real clock.
  host_->LocalServer().ActAs(me_, [&](server::Context& context) {
    server::Raid raid = server::RaidBoard(context).Find(uuid_);
    // The end set by the test's clock could already have passed on the real one, so it is moved
    // far ahead before the process starts.
    raid.ends_at = DateTime::Utc(2999, 1, 1);
    server::RaidBoard(context).Save(raid);
  });
  const ServerProcess process(dataFolder_.Path(), store_.ServerOptions());

  std::barrier together(kRaiders);
  // The connection is made before the first wait, so the starts are sent as close together as
  // possible. The second wait holds the winner back until everyone has a first answer; otherwise
  // an early end would free the boss and a second raider could get 0. Those turned away then ask
  // again until the boss is free.
  const auto attack = [&](const std::string& ticket) {
    RemoteRaider raider(process.Url(), ticket);
    together.arrive_and_wait();
    APIRaidBattleStartRes start = raider.Start(uuid_);
    const int firstCode = start.result;
    together.arrive_and_wait();
    while (start.result == 1226) start = raider.Start(uuid_);
    raider.End(start, kDamage);
    return firstCode;
  };
  // The attacks need threads of their own: run one after another, the first would wait at the
  // barrier forever.
  std::vector<std::future<int>> attacks;
  for (const std::string& ticket : tickets)
    attacks.push_back(std::async(std::launch::async, attack, ticket));
  // The multiset sorts the codes, so the one 0 comes first whichever raider got in.
  std::multiset<int> codes;
  for (std::future<int>& finished : attacks) codes.insert(finished.get());

  EXPECT_THAT(codes, ElementsAre(0, 1226, 1226, 1226, 1226, 1226));
  // The futures have been collected by now, so every end is done: 1000 - 6 * 100 = 400.
  EXPECT_EQ(Listed().raid_hp, 1000 - kRaiders * kDamage);
}

INSTANTIATE_TEST_SUITE_P(Engines, FunctionsRaids, kBothEngines, testing::PrintToStringParamName());
