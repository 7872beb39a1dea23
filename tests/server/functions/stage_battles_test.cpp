// SPDX-License-Identifier: GPL-3.0-or-later
#include <future>

#include "network/models/stage_models.h"
#include "network/records/backend_function.h"
#include "network/records/function_records.h"
#include "network/records/stage_records.h"
#include "platform/backend/codec.h"
#include "platform/storage/install_folder.h"
#include "platform/web/in_process_transport.h"
#include "rules/content/event_function.h"
#include "server/functions/function_test.h"
#include "server/server.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

// Stages 1 and 2 pay round numbers, and nothing drops unless a test says so.
class FunctionsStages : public FunctionTest {
 protected:
  FunctionsStages() {
    // All three stage rows share this pay, so a test can tell what a battle paid without looking
    // at which stage it was.
    const std::string pay =
        "'player_succeed_coin':500,'player_succeed_exp':100,'player_failed_exp':10,'unit_succeed_"
        "exp':200,'unit_failed_exp':20";
    // Stage 2 asks for level 9 and the hard form of stage 1 for level 3. The tests use these to
    // show that a level counts in the hard form and not in the normal one.
    SetTable("stage",
             fmt::format("{{'fields':[{{'id':1,'difficulty':1,{0}}},{{'id':2,'difficulty':1,'"
                         "playerlevel':9,{0}}},{{'id':1,'difficulty':2,'playerlevel':3,{0}}}]}}",
                         pay));
    // Level 2 and level 3 lie just 50 apart, so a single win of 100 can pass both. Level 4 is the
    // last one.
    SetTable("player_exp_m",
             "{'field':[{'level':1,'total':0},{'level':2,'total':1000},{'level':3,'total':1050},{'"
             "level':4,'total':2000}]}");
    SetTable("stage_treasure", "{'field':[]}");
    SetServerTable("stage_drop", "");
  }

  // Builds one drop row for stage 1 in its normal form, at the rate that these tests count on to
  // hit every time. Rows are joined with commas for SetServerTable, which takes them without
  // brackets around them.
  static std::string SureDrop(const std::string& type, int id, int count, bool firstClear = false) {
    return fmt::format(
        "{{'stage_id':1,'difficulty':1,'rate':10000,'reward_type':'{}','reward_id':{},'reward_"
        "count':{},'first_clear':{}}}",
        type, id, count, firstClear);
  }
  // Asks for the clear bonus of stage 1 as it stands, so the result code tells whether a win has
  // left one to take.
  APIStageRewardBonusRes TakeBonus() {
    return Ask<APIStageRewardBonusRes>(StageFunction::stage_reward_bonus, {{}, 1, 1});
  }
};

TEST_P(FunctionsStages, AWinPaysOnceAndOpensTheNextStage) {
  const auto start = StartStage(1);
  EXPECT_EQ(First(start).player.at(0).heart, 4);
  EXPECT_THAT(Get("stage_battle_log"), HasSubstr("'PLAYING'"));
  host_->MoveBothClocks(200);

  const auto answer = EndStage(TokenOf(start), kWin);
  const rows::StageBattleEnd end = First(answer);
  EXPECT_EQ(end.player.at(0).stage_id, 2);
  // The clocks moved on by 200 since the start, which leaves about 1000 of the recharge. The
  // tolerance of 2 covers the time that the test itself takes.
  EXPECT_NEAR(end.player.at(0).heart_recharge_time, 1000, 2);
  EXPECT_EQ(end.reward.at(0).exp, 100);
  EXPECT_EQ(end.reward.at(1).coin_free, 500);
  EXPECT_EQ(end.unit.at(0).exp, 200);
  EXPECT_EQ(end.levelup_reward.at(0).is_level_up, 0);
  EXPECT_THAT(end.is_raid, ElementsAre(0));
  // With no drops the field is missing from the JSON altogether, not written as an empty list.
  EXPECT_THAT(answer.json_string, Not(HasSubstr("extra_bonus")));
  EXPECT_EQ(Get("stage_step_clear"), "{'field':[{'difficulty':1,'stage_id':1}]}");

  const UserData paid = WholeRecord();
  // An end that is sent again gets the stored answer, even when it now claims a loss, and the
  // record stays as the first one left it.
  EXPECT_EQ(EndStage(TokenOf(start), kLose).json_string, answer.json_string);
  EXPECT_EQ(WholeRecord(), paid);
  EXPECT_EQ(StartStage(2).result, 0) << "the normal form asks for no level";
}

// Two servers on one database, as a community runs them behind a load balancer: an end sent
// through both at once, as a client that resends it after a lost answer may, pays once, and both
// answer what the first paid.
TEST_P(FunctionsStages, AnEndSentThroughTwoServersAtOncePaysOnce) {
  if (store_.Address().empty()) GTEST_SKIP() << "only servers on PostgreSQL share a database";
  server::Server second({.database = store_.Address(), .contentFolder = ContentFolder()});
  const std::string token = TokenOf(StartStage(1));
  const int coins = Number("coin_free");
  // Ticket, token and coins are read before the threads start, so both calls work with the same
  // values.
  const std::string ticket = backend::SessionTicket();
  const auto end = [&](server::Server& through) {
    // Each call has a transport of its own, which hands the request to the chosen server without a
    // network.
    InProcessTransport transport(
        [&](const wire::Request& request) { return through.Handle(request); });
    const parameters::BattleEnd call{.battle_result = kWin, .battle_token = token};
    return backend::CallAndWait(transport, ticket,
                                backend::calls::ExecuteFunction{BackendFunction::STAGE_BATTLE_END,
                                                                json::Print(json::ToValue(call))})
        ->json;
  };
  // The async policy is needed: a deferred call would not run until get(), one after the other,
  // and nothing would race. The second server is declared before the futures, so it outlives them.
  auto first = std::async(std::launch::async, [&] { return end(host_->LocalServer()); });
  auto other = std::async(std::launch::async, [&] { return end(second); });
  const std::string answer = first.get();
  EXPECT_EQ(other.get(), answer);
  const auto paid = json::Read<APIStageBattleEndRes>(answer);
  ASSERT_EQ(paid.result, 0);
  // Coins rise by one payment of 500; two would make it 1000.
  EXPECT_EQ(Number("coin_free"), coins + First(paid).reward.at(1).coin_free);
}

TEST_P(FunctionsStages, ARefusedStartChangesNothing) {
  ExpectRefusal(1221, [&] { return StartStage(2).result; });
  ExpectRefusal(1221, [&] { return StartStage(1, 2).result; });
  ExpectRefusal(1206, [&] { return StartStage(1, 1, "SIDEKICK00000001").result; });
  ExpectRefusal(1232, [&] { return Code(StageFunction::stage_battle_start, {{}, 1, 2, 1}); });
  WinStage(1);
  // Winning stage 1 is not enough for its hard form, which also asks for level 3. The next line
  // supplies that level and a single heart, which the start then uses up.
  ExpectRefusal(1221, [&] { return StartStage(1, 2).result; });
  Set({{"level", "3"}, {"heart", "1"}});
  EXPECT_EQ(StartStage(1, 2).result, 0);
  ExpectRefusal(1205, [&] { return StartStage(1).result; });
  SetTable("sc_common_value", "{'field':[{'max_unit_count':1}]}");
  // The hearts are gone as well, yet the answer is 1208 and not 1205: the limit on units is
  // checked before the hearts.
  ExpectRefusal(1208, [&] { return StartStage(1).result; });
}

TEST_P(FunctionsStages, TheTutorialMayStartStageTwoAndWinsNothingByChance) {
  // This drop would come with a win outside the tutorial, so its absence below is not a matter of
  // luck.
  SetServerTable("stage_drop", SureDrop("UNIT", 7, 1));
  Set({{"tutorial_step", "36"}});
  EXPECT_EQ(StartStage(2).result, 0);
  EXPECT_EQ(WinStage(1).extra_bonus, std::nullopt);
}

TEST_P(FunctionsStages, AStrangerHelpsForCoinsAndUpgradesCountEachForItself) {
  Set({{"coin", "200"},
       {"coin_free", "400"},
       {"upgrade",
        "{'field':[{'type':'sigen_speed','level':2},{'type':'tower_hp','level':1},{'type':'sigen_"
        "max','level':2}]}"}});
  SetTable("upgrade",
           "{'field':[{'level':1,'tower_hp':7},{'level':2,'sigen_speed':3,'sigen_min':4,'sigen_max'"
           ":5}]}");
  const rows::BattleStart start = First(StartStage(1, 1, "SIDEKICK00000001"));
  // A stranger's help costs 500 coins and takes the paid ones first: all 200 of them, then 300 of
  // the 400 free ones.
  EXPECT_EQ(start.player.at(0).coin, 0);
  EXPECT_EQ(start.player.at(0).coin_free, 100);
  // Each upgrade reads the row of its own level. The level 2 row gives 4 and 5 for sigen_max and 3
  // for sigen_speed, while tower_hp, at level 1, takes its 7 from the first row.
  EXPECT_EQ(json::Write(start.upgrade_info.at(0)), json::Write(rows::BattleUpgrades{4, 5, 3, 7}));
  // This helper costs nothing, so the 100 coins are still there.
  EXPECT_EQ(First(StartStage(1, 1, "NPC1")).player.at(0).coin_free, 100);
}

TEST_P(FunctionsStages, LosingAndRetiringStillUseUpItems) {
  SetServerTable("stage_drop", SureDrop("UNIT", 7, 1));
  Set({{"item", "{'field':[{'item_id':1,'count':3}]}"}});
  // Item 2 is not in stock, and the end goes through all the same.
  const rows::StageBattleEnd loss = First(EndStage(TokenOf(StartStage(1)), kLose, {1, 2}));
  EXPECT_EQ(loss.unit.at(0).exp, 20);
  EXPECT_EQ(loss.extra_bonus, std::nullopt);
  EXPECT_THAT(First(EndStage(TokenOf(StartStage(1)), kRetire, {1})).battle_result, ElementsAre(2));

  // The loss and the retirement have used one each of the three. The 10 experience below come from
  // the loss alone, so retiring pays none.
  EXPECT_EQ(First(Ask<APIPlayerItemAllRes>(PlayerFunction::player_item_all)).count, 1);
  EXPECT_EQ(Number("exp"), 10);
  EXPECT_EQ(Number("stage_id"), 1);
}

// Each number of the list was taken from the stock and stored with the battle: a list of thousands
// made a value far beyond the limit of one.
TEST_P(FunctionsStages, AnEndNamesEachOfItsItemsOnce) {
  Set({{"item", "{'field':[{'item_id':1,'count':3},{'item_id':5,'count':1}]}"}});
  const std::string token = TokenOf(StartStage(1));
  // Repeated numbers are refused, and so are 0, 6 and -1. The last list needs round brackets: they
  // make 5000 ones, where braces would make the two numbers 5000 and 1.
  const std::vector<int> lists[] = {{1, 1}, {0}, {6}, {-1}, {1, 5, 1}, std::vector<int>(5000, 1)};
  for (const std::vector<int>& items : lists) {
    ExpectRefusal(1001, [&] { return EndStage(token, kWin, items).result; });
  }
  // The refusals have left the battle open, so the same token still ends it. Each stock falls by
  // one, and item 5 stays in the list with a count of 0.
  EXPECT_EQ(EndStage(token, kWin, {5, 1}).result, 0);
  EXPECT_EQ(Get("item"),
            "{'field':[{'item_id':1,'id':0,'count':2},{'item_id':5,'id':0,'count':0}]}");
}

// The client may write its own log short at each start; the server's battles keep to their number
// all the same.
TEST_P(FunctionsStages, TheServerForgetsAllButTheLatestBattlesWhateverTheLogSays) {
  const std::string first = TokenOf(StartStage(1));
  for (int start = 0; start < 25; ++start) {
    // Fills the hearts again, since each start uses one, and empties the log that the record
    // keeps.
    Set({{"heart", "5"}, {"stage_battle_log", ""}});
    EXPECT_EQ(StartStage(1).result, 0);
  }
  host_->LocalServer().ActAs(me_, [&](server::Context& context) {
    // The server's battles are keyed by the player's id and a slash. Of the 26 started, 20 remain,
    // so the first is among the forgotten and its token is unknown below.
    EXPECT_EQ(context.Shared<json::Value>("battles").All(me_ + "/").size(), 20u);
  });
  EXPECT_EQ(EndStage(first, kWin).result, 1001);
}

TEST_P(FunctionsStages, OnlyTheOwnerOfARunningBattleCanEndIt) {
  const std::string token = TokenOf(StartStage(1));
  ExpectRefusal(1001, [&] { return EndStage(token, 7).result; });
  // A token belongs to its kind of battle: one from a stage does not end an event battle.
  ExpectRefusal(1001, [&] { return Code(EventFunction::event_battle_end, {{}, kWin, token}); });
  Become("ほたる");
  ExpectRefusal(1001, [&] { return EndStage(token, kWin).result; });
  Become("あかり");
  // The battle was still running after the three refusals. Once it is broken off, its owner gets
  // 1608, which tells it apart from a token that is unknown.
  EXPECT_EQ(Code(StageFunction::force_disconnect, {{}, token}), 0);
  ExpectRefusal(1608, [&] { return EndStage(token, kWin).result; });
}

TEST_P(FunctionsStages, AbandonedBattlesNeitherBlockNorPileUp) {
  // Enough hearts for 25 starts, so that none fails for want of one.
  Set({{"heart", "30"}});
  for (int battle = 0; battle < 25; ++battle) ASSERT_EQ(StartStage(1).result, 0);
  EXPECT_EQ(ReadModel<PlayerStageBattleLog>(WholeRecord()).field.size(), 20u);
}

TEST_P(FunctionsStages, BoosterAndCompleteTreasuresRaiseExperience) {
  const auto treasure = [](int effect, int value, int piece) {
    return fmt::format(
        "{{'func':{0},'value':{1},'small_treasure_1':1,'small_treasure_2':1,'small_treasure_3':1,'"
        "small_treasure_4':1,'small_treasure_5':{2}}}",
        effect, value, piece);
  };
  // Five pieces complete a big treasure. The player holds piece 1, which fills the first two rows;
  // the third also needs piece 2, so its 99 must not count.
  SetTable("big_treasure", "{'fields':[" + treasure(1, 20, 1) + "," + treasure(2, 10, 1) + "," +
                               treasure(1, 99, 2) + "]}");
  Set({{"treasure", "{'field':[{'small_treasure':1,'count':1}]}"},
       {"booster",
        "{'field':[{'category':'PLAYER_UNIT_EXP','expiry_at':'2999/01/01 00:00:00'}]}"}});
  const rows::StageBattleEnd end = WinStage(1);
  // The raises are added, not multiplied: 100 with 20 percent from the treasure and 50 from the
  // booster is 170, where multiplying would give 180. The unit's 200 with 10 and 50 percent is
  // 320.
  EXPECT_EQ(end.reward.at(0).exp, 170);
  EXPECT_EQ(end.unit.at(0).exp, 320);
}

TEST_P(FunctionsStages, EveryLevelGainedPaysStonesAndTheLastLevelIsTheEnd) {
  Set({{"exp", "990"}});
  // 990 + 100 is 1090, which passes both 1000 and 1050. The two levels come as one entry with 10
  // stones, 5 for each, paid straight to the player and not as a gift.
  EXPECT_EQ(Plain(json::Write(WinStage(1).levelup_reward)),
            "[{'is_level_up':1,'level':3,'seal':10}]");
  EXPECT_EQ(Number("android_seal_free"), 10);
  EXPECT_THAT(Gifts(), IsEmpty());
  Set({{"exp", "1990"}});
  // 1990 + 100 would be 2090, but experience stops at the total of the last level. The reward
  // tells the total reached, not the gain.
  EXPECT_EQ(WinStage(1).reward.at(0).exp, 2000);
  EXPECT_EQ(Number("level"), 4);
}

TEST_P(FunctionsStages, ATreasureIsFoundOnceAndTheEventRaisesItsChance) {
  // One in a thousand by itself, so the first win relies on the event below to find it.
  SetTable("stage_treasure",
           "{'field':[{'stage_id':1,'difficulty':1,'rate':1,'max_rate':1000,'treasure_id':6}]}");
  SetTable("event",
           "{'field':[{'id':4,'value':99900,'start_date':'2000-01-01','end_date':'2999-01-01'}]}");
  EXPECT_EQ(WinStage(1).treasure.at(0).treasure_id, 6);
  EXPECT_THAT(WinStage(1).treasure, IsEmpty());
}

TEST_P(FunctionsStages, DropsAndTheBonusLeaveOutTheCoinsOfASpareUnit) {
  SetServerTable("stage_drop", SureDrop("UNIT", 1, 1, true) + "," + SureDrop("ITEM", 2, 3) + "," +
                                   SureDrop("COIN", 0, 40));
  SetServerTable("clear_bonus", "{'reward_type':'COIN','reward_count':7,'weight':1}");
  SetTable("unit", "{'fields':[{'unit_id':1,'rare':1,'max_level':30}]}");
  SetTable("unit_sell_price", "{'field':[{'rare':1,'level':1,'price':200}]}");
  // The unit has its full 10 copies, so another one turns into 200 coins. The item has room for 2
  // more below its cap of 99.
  Set({{"unit", "{'field':[{'id':1,'unit_id':1,'level':1,'sc_count':10}]}"},
       {"item", "{'field':[{'item_id':2,'count':97}]}"}});
  EXPECT_EQ(Rows(StageFunction::stage_reward, {{}, 1, 1}), "[{'reward_id':1}]");
  // No bonus before a win, and further down no second one for the same win.
  EXPECT_EQ(TakeBonus().result, 1501);

  const auto drops = WinStage(1).extra_bonus.value();
  EXPECT_EQ(drops.at(0).id, 1);
  EXPECT_EQ(drops.at(1).count, 2) << "the amount that fitted, not the stock";
  // 500 for the win and 40 from the drop. The 200 for the spare unit are in the balance but not in
  // this figure, so 547 is told after the bonus of 7 while the player really has 747.
  EXPECT_EQ(drops.at(2).coin_free, 540);
  EXPECT_EQ(First(TakeBonus()).coin_free, 547);
  EXPECT_EQ(Number("coin_free"), 747);
  EXPECT_EQ(TakeBonus().result, 1501);
  EXPECT_EQ(WinStage(1).extra_bonus.value().size(), 1u)
      << "no first-clear prize, and no room for the item";
}

TEST_P(FunctionsStages, TicketsWinAClearedStageAgain) {
  const auto clear = [&] {
    return Ask<APIClearStageBattleRes>(StageFunction::clear_stage_battle, {{}, 1, 1, 1});
  };
  Set({{"clear_ticket", "1"}});
  // A ticket does not open a stage that has yet to be won.
  ExpectRefusal(1221, [&] { return clear().result; });
  WinStage(1);
  // Takes the bonus of the win itself, so that the one taken further down can come from nothing
  // but the ticket.
  EXPECT_EQ(TakeBonus().result, 0);

  const rows::StageOutcome outcome = First(clear());
  EXPECT_EQ(outcome.player.at(0).clear_ticket, 0);
  // From 5 hearts the win took one and the ticket another, so a ticket replaces the battle and not
  // its stamina.
  EXPECT_EQ(outcome.player.at(0).heart, 3);
  EXPECT_EQ(outcome.reward.at(0).exp, 200);
  EXPECT_EQ(TakeBonus().result, 0);
  ExpectRefusal(1220, [&] { return clear().result; });
}

TEST_P(FunctionsStages, AContinueTakesPaidStonesFirst) {
  Set({{"android_seal", "2"}, {"android_seal_free", "7"}});
  const std::string token = TokenOf(StartStage(1));
  const auto left = First(Ask<APIStageContinueRes>(StageFunction::stage_continue, {{}, token}));
  // A continue costs 5 stones: both paid ones and 3 of the 7 free ones, which leaves 4.
  EXPECT_EQ(left.android_seal, 0);
  EXPECT_EQ(left.android_seal_free, 4);
  EXPECT_EQ(Await(backend::ReadInventory())->currencies.at("SE"), 4);
  // 4 stones are too few for another. The refusal does not end the battle, which is won on the
  // next line.
  ExpectRefusal(1207, [&] { return Code(StageFunction::stage_continue, {{}, token}); });
  EXPECT_EQ(EndStage(token, kWin).result, 0);
}

TEST_P(FunctionsStages, EventStepsOpenInTurnAndTheLastTellsItsCodeOnce) {
  MoveTo(DateTime::Utc(2026, 7, 15));  // the summer festival runs
  SetTable("event_stage_step", "{'field':[{'event_id':1,'step_id':1},{'event_id':1,'step_id':2}]}");
  SetServerTable("event_drop",
                 "{'event_id':1,'step_id':2,'reward_type':'UNIT','reward_id':7,'reward_count':1,'"
                 "rate':10000,'first_clear':true}");
  Set({{"android_seal_free", "5"}});
  const auto start = [&](int step) {
    return Ask<APIEventBattleStartRes>(EventFunction::event_battle_start, {{}, 1, 1, step});
  };
  const auto win = [&](const std::string& token) {
    return First(Ask<APIEventBattleEndRes>(EventFunction::event_battle_end, {{}, kWin, token}));
  };

  // The prize of a step can be read before the step is open.
  EXPECT_EQ(Rows(EventFunction::event_stage_reward, {{}, 1, 2}), "[{'reward_id':7}]");
  ExpectRefusal(1221, [&] { return start(2).result; });
  const std::string token = TokenOf(start(1));
  // The free coins come before the paid ones, as the battle reads them.
  EXPECT_THAT(Rows(StageFunction::event_stage_continue, {{}, token}),
              MatchesRegex("\\[\\{'ios_seal':[0-9]+,'ios_seal_free':[0-9]+,'android_seal':[0-9]+,"
                           "'android_seal_free':[0-9]+,'coin_free':[0-9]+,'coin':[0-9]+\\}\\]"));
  // A step without a code answers with one empty string, not with an empty list.
  EXPECT_THAT(win(token).promotion_code, ElementsAre(""));

  const rows::EventBattleEnd last = win(TokenOf(start(2)));
  EXPECT_THAT(last.promotion_code, ElementsAre("HANABI"));
  EXPECT_EQ(last.extra_bonus.value().at(0).unit_id, 7);
  EXPECT_THAT(Get("collection_unit"), HasSubstr("'unit_id':7"));
  // Winning the last step again is allowed, but the code is told just at the first win.
  EXPECT_THAT(win(TokenOf(start(2))).promotion_code, ElementsAre(""));
  // The event keeps one row with the latest step and a count of wins over all its steps: one of
  // step 1 and two of step 2.
  EXPECT_EQ(Get("event_stage_step_clear"),
            "{'field':[{'event_id':1,'step_id':2,'clear_count':3}]}");

  MoveTo(DateTime::Utc(2026, 8, 31, 15));  // the first of September in Japan, when it has closed
  ExpectRefusal(1301, [&] { return start(1).result; });
}

// The test with two servers skips itself on the engine whose store has no address.
INSTANTIATE_TEST_SUITE_P(Engines, FunctionsStages, kBothEngines, testing::PrintToStringParamName());
