// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/records/mission_records.h"
#include "network/records/shop_records.h"
#include "rules/content/gift_function.h"
#include "rules/content/mission_function.h"
#include "server/functions/common/claims.h"
#include "server/functions/function_test.h"
#include "server/server.h"

using testing::ElementsAre;
using testing::IsEmpty;

// Claims rewards from the tutorial, the gift box, missions, codes and the monthly pass, and
// compares the answers with the stored record. A test first sets the record and often a table,
// then claims through the short helpers here, which act for whoever is signed in. Refused claims
// mostly go through ExpectRefusal, which also checks that nothing was paid. Claims build on one
// another within a test, so their order matters.
class FunctionsRewards : public FunctionTest {
 protected:
  APIProgressTutorialStepRes Report(int step) {
    return Ask<APIProgressTutorialStepRes>(PlayerFunction::progress_tutorial_step, {{}, step});
  }
  APIGiftReceiveRes Receive(int id, const std::string& ids = "") {
    return Ask<APIGiftReceiveRes>(GiftFunction::gift_receive, {{}, id, ids});
  }
  APIGetMissionRewardRes Claim(const std::string& type, int id, const std::string& ids = "") {
    return Ask<APIGetMissionRewardRes>(MissionFunction::get_mission_reward, {{}, type, id, ids});
  }
  int Redeem(const std::string& code) {
    return Post(APICommand::PROMOTION_CODE, APIPromotionCodeReq{{}, code}).result;
  }
  // Replaces the whole mission record, so a count left out goes back to 0 draws. The doubled
  // braces are how fmt writes a single one.
  void Count(int clears, int draws = 0) {
    Set({{"mission_record",
          fmt::format("{{'field':[{{'stage_clear':{},'gacha':{}}}]}}", clears, draws)}});
  }
};

TEST_P(FunctionsRewards, TheTutorialPaysEachStepOnceAndTellsAmounts) {
  Set({{"tutorial_step", "0"}, {"coin_free", "70"}, {"android_seal_free", "8"}});
  EXPECT_EQ(First(Report(1)).step, 1);
  // A step too far ahead is refused as a whole, while the move from 1 to 21 below is allowed.
  ExpectRefusal(1001, [&] { return Report(60).result; });
  EXPECT_EQ(First(Report(21)).reward.at(0).id, 2);
  ExpectRefusal(1225, [&] { return Report(21).result; });
  EXPECT_EQ(First(Report(35)).reward.at(0).count, 1);
  EXPECT_THAT(First(Report(36)).reward, IsEmpty());
  // The tutorial answers with the amount paid and not the new balance, so the balance is 70 plus
  // that amount.
  const int coins = First(Report(54)).reward.at(0).coin_free;
  EXPECT_EQ(Number("coin_free"), 70 + coins);
  EXPECT_EQ(First(Report(75)).reward.at(0).android_seal_free, 30);
  EXPECT_THAT(First(Report(79)).reward, IsEmpty());
  EXPECT_EQ(First(Report(85)).reward.at(0).android_seal_free, 300);
  // The 8 from the beginning, 30 from step 75 and 300 from step 85 make 338.
  EXPECT_EQ(Number("android_seal_free"), 338);
  EXPECT_EQ(Number("tutorial_step"), 85);

  // Above, step 36 gave nothing because step 35 had paid before it. Going from 21 straight to 36
  // has to make up for the step passed over.
  Set({{"tutorial_step", "21"}});
  EXPECT_EQ(First(Report(36)).reward.at(0).item_id, 5) << "a skip gets the item here";
}

TEST_P(FunctionsRewards, GiftsThatDoNotFitStayInTheBox) {
  Set({{"clear_ticket", "9"},
       {"coin_free", "5"},
       {"item", "{'field':[{'item_id':3,'count':98}]}"},
       {"gift",
        R"({'field':[{'id':0,'type':'coin','count':10},{'id':1,'type':'CLEAR_TICKET','count':2},
           {'id':2,'type':'ITEM','type_id':3,'count':5},{'id':3,'type':'MAIL'}]})"}});
  const auto deleteMail = [&](int id) {
    return Post(APICommand::GIFT_DELETE_MAIL, APIGiftDeleteMailReq{{}, id}).result;
  };
  const NetworkCommClass::Reward coins = First(Receive(0)).reward.at(0);
  EXPECT_EQ(coins.reward_type, "COIN");
  // Unlike the tutorial, the gift box answers with the new balance: 5 + 10 = 15.
  EXPECT_EQ(coins.coin_free, 15);
  ExpectRefusal(1601, [&] { return Receive(0).result; });
  // 9 tickets and 2 more would pass the limit of 10, so the gift is refused and stays in the box.
  ExpectRefusal(1618, [&] { return Receive(1).result; });
  // One unreadable id refuses the whole list, so the valid gift 2 is not paid either.
  ExpectRefusal(1001, [&] { return Receive(0, "2, x").result; });
  // Gift 1 is no mail, so it cannot be thrown away by this command.
  ExpectRefusal(1601, [&] { return deleteMail(1); });

  // A list passes over what it cannot pay: gift 1 does not fit and gift 3 is a mail. Gift 2 is
  // named twice but paid once, which leaves one row.
  const auto received = Receive(0, "1, 2, 2, 3").field;
  ASSERT_EQ(received.size(), 1u);
  // 98 + 5 would be 103, but the item is held at 99. Tickets beyond their limit stay in the box,
  // while surplus items are lost.
  EXPECT_EQ(received[0].reward.at(0).count, 99);
  EXPECT_EQ(deleteMail(3), 0);
  // With 8 tickets the 2 from the gift fit exactly, and the box ends up empty.
  Set({{"clear_ticket", "8"}});
  EXPECT_EQ(First(Receive(1)).reward.at(0).clear_ticket, 10);
  EXPECT_EQ(Get("gift"), "{'field':[]}");
}

// Every player's calls waited while one claim went through a list of thousands of ids.
TEST_P(FunctionsRewards, AClaimOfMoreIdsThanAScreenSendsIsRefused) {
  Set({{"coin_free", "5"}, {"gift", "{'field':[{'id':0,'type':'COIN','count':10}]}"}});
  std::string ids = "0";
  // Builds a list of exactly kMostClaimsAtOnce ids, counting the 0 it begins with. One more is
  // refused, while the full list passes and pays the one gift that exists.
  for (std::size_t id = 1; id < server::kMostClaimsAtOnce; ++id) ids += ", " + std::to_string(id);
  ExpectRefusal(1001, [&] { return Receive(0, ids + ", 100").result; });
  ASSERT_EQ(Receive(0, ids).field.size(), 1u);
  EXPECT_EQ(Number("coin_free"), 15);
}

TEST_P(FunctionsRewards, AMissionPaysOnceItIsDoneAndTheLastNeedsAllTheOthers) {
  SetTable(
      "beginner_mission",
      R"({'fields':[{'ID':1,'mission_detail':'stage_clear','reward_type':'COIN','reward_count':5},
      {'ID':2,'mission_detail':'gacha','reward_type':'COIN','reward_count':6},
      {'ID':3,'mission_detail':'complete','reward_type':'UNIT','reward_id':7,'reward_count':1}]})");
  Count(1);
  // No draw has been made, so mission 2 is not done, and mission 3 has to wait for it.
  ExpectRefusal(1502, [&] { return Claim("beginner_mission", 2).result; });
  ExpectRefusal(1502, [&] { return Claim("beginner_mission", 3).result; });
  Count(1, 1);
  // Mission 1 is named twice but paid once, so there are two rows and 5 + 6 = 11 coins.
  EXPECT_EQ(Claim("beginner_mission", 0, "1, 2, 1").field.size(), 2u);
  EXPECT_EQ(Number("coin_free"), 11);
  // The type in capitals means the same missions, so writing it differently does not pay again.
  ExpectRefusal(1501, [&] { return Claim("BEGINNER_MISSION", 1).result; });
  EXPECT_EQ(First(Claim("beginner_mission", 3)).reward.at(0).unit_id, 7);
  EXPECT_TRUE(First(Ask<APIMissionBeginnerRes>(MissionFunction::mission_beginner)).received);
}

TEST_P(FunctionsRewards, ADailyMissionPaysAgainOnlyInTheClientsNextDay) {
  SetTable("daily_mission",
           "{'fields':[{'ID':1,'mission_detail':'stage_clear','mission_count':2,'reward_type':'"
           "SEAL','reward_count':1}]}");
  Set({{"mission_reward", "{'field':[]}"}});
  const auto listed = [&] {
    return First(Ask<APIMissionDailyRes>(MissionFunction::mission_daily));
  };
  // Progress counts from the day's first look at the list. Seen at 10, the mission needs 12
  // clears, so 11 is refused. On the next day it is seen at 20, and 21 is refused although that is
  // 9 more than at the last claim.
  for (const int before : {10, 20}) {
    Count(before);
    EXPECT_FALSE(listed().received);
    Count(before + 1);
    ExpectRefusal(1502, [&] { return Claim("DAILY_MISSION", 1).result; });
    Count(before + 2);
    EXPECT_EQ(Claim("DAILY_MISSION", 1).result, 0);
    EXPECT_TRUE(listed().received);
    ExpectRefusal(1501, [&] { return Claim("DAILY_MISSION", 1).result; });
    host_->MoveBothClocks(kDay);
  }
  // One stone for each of the two days.
  EXPECT_EQ(Number("android_seal_free"), 2);
}

TEST_P(FunctionsRewards, ACodeServesEachPlayerOnce) {
  EXPECT_EQ(Redeem(""), 1222);
  // Codes are read without regard to case, so the same word in capitals counts as used already.
  EXPECT_EQ(Redeem("lantern"), 0);
  EXPECT_THAT(Gifts(), ElementsAre("SEAL 30", "COIN 3000"));
  ExpectRefusal(1224, [&] { return Redeem("LANTERN"); });
  EXPECT_EQ(Redeem("HANABI"), 0);
  // This code has an answer of its own for a second try, 1610 instead of 1224.
  EXPECT_EQ(Redeem("HANABI"), 1610);
  Become("ほたる");
  EXPECT_EQ(Redeem("LANTERN"), 0);
  // The code itself is right, but by this date it has run out.
  MoveTo(DateTime::Utc(2100, 1, 2));
  EXPECT_EQ(Redeem("TOMORI"), 1223);
}

// Codes are words, which could be tried by the thousand a second. Found codes, used or not, must
// not end the count, or one that everybody knows would let the guessing go on.
TEST_P(FunctionsRewards, WrongCodesTurnThePlayersCodesAwayForAWhile) {
  using server::TryLimit;
  EXPECT_EQ(Redeem("LANTERN"), 0);
  // Stops one failure short of the limit. The used code in between answers 1224 each time; it
  // neither adds to the count nor clears it, so the next wrong code is the one that locks.
  for (int i = 1; i < TryLimit::kFailuresAllowed; ++i) {
    EXPECT_EQ(Redeem("GUESS" + std::to_string(i)), 1222);
    EXPECT_EQ(Redeem("LANTERN"), 1224);
  }
  EXPECT_EQ(Redeem("GUESS"), 1222);
  // The lock says so, rather than that a right code is wrong.
  ExpectRefusal(1620, [&] { return Redeem("TOMORI"); });

  Become("ほたる");
  EXPECT_EQ(Redeem("TOMORI"), 0) << "another player's count is that player's own";
  Become("あかり");
  // 30 seconds before the end the lock still holds, and 30 seconds after it the code passes. The
  // try in between has therefore not made the lock longer.
  host_->MoveBothClocks(TryLimit::kLockMinutes * 60 - 30);
  EXPECT_EQ(Redeem("TOMORI"), 1620);
  host_->MoveBothClocks(60);
  EXPECT_EQ(Redeem("TOMORI"), 0);
}

TEST_P(FunctionsRewards, TheMonthlyPassSendsPaidStonesEveryDayUntilItEnds) {
  const auto collect = [&] { return Code(PlayerFunction::monthly_ticket_reward); };
  EXPECT_EQ(collect(), 1218);
  EXPECT_EQ(Redeem("YUMEPASS"), 0);
  EXPECT_EQ(collect(), 0);
  ExpectRefusal(1219, collect);
  EXPECT_THAT(Gifts(), ElementsAre("CLEAR_TICKET 1", "SEAL 5", "CLEAR_TICKET 4"));
  // The five stones go to android_seal, the paid balance, and not to android_seal_free.
  EXPECT_EQ(First(Receive(1)).reward.at(0).android_seal, 5);
  // The pass still pays 29 days after the first collection, and a day and a second later it has
  // ended, so it covers 30 days.
  host_->MoveBothClocks(29 * kDay);
  EXPECT_EQ(collect(), 0);
  host_->MoveBothClocks(kDay + 1);
  EXPECT_EQ(collect(), 1218);
}

INSTANTIATE_TEST_SUITE_P(Engines, FunctionsRewards, kBothEngines,
                         testing::PrintToStringParamName());
