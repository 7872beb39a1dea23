// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/records/battle_records.h"
#include "network/records/collection_records.h"
#include "network/records/gift_records.h"
#include "network/records/shop_records.h"
#include "network/records/team_records.h"
#include "network/shared/player_utility.h"
#include "rules/content/item_function.h"
#include "rules/content/stage_function.h"
#include "rules/rule_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Exercises the rules that move items, coins and seals: purchases, battle use, the minigame's
// allowance and the collection book. The player's record and the backend's inventory are separate
// stores, and the tests read both to see that a rule keeps them in step or leaves both alone. Time
// is moved by hand where a rule depends on the local day. Failed writes and amounts at a cap are
// the recurring edge cases.
class RulesItems : public RuleTest {
 protected:
  RulesItems() {
    // Item 1 costs 100 coins and item 2 costs 200.
    SetCatalog("item", {{{"1", {{"CO", 100}}, ""}, {"2", {{"CO", 200}}, ""}}});
    // The pages are listed with id 2 before id 1, so a test can tell sorting by id from the
    // table's order. Page 1 needs unit 1 alone, page 2 units 1 and 3.
    SetTable("collection", R"({'field':[{'id':2,'unit_ids':'1,3'},
        {'id':1,'unit_ids':'1','reward_type':'coin','reward_count':200}]})");
  }

  std::string Buy(int itemId, int count) {
    return Rows(ItemFunction::buy_item, {{}, itemId, count});
  }
  // Counts by the player's record, which can differ from what Inventory reports.
  int Stock(int itemId) { return PlayerUtility::item_count(WholeRecord(), itemId); }
  // Reads the backend's own list of items, not the record.
  std::vector<backend::ItemInstance> Inventory() { return Await(backend::ReadInventory())->items; }
  int Allowance() {
    return Ask<APIRemainMinigameCoinRes>(ItemFunction::remain_minigame_coin).field.at(0).coin;
  }
  // Returns the coins really granted, which can be fewer than were asked for.
  int Gain(int coins) {
    return Ask<APIGainMinigameCoinRes>(ItemFunction::gain_minigame_coin, {{}, coins})
        .field.at(0)
        .reward.at(0)
        .coin;
  }
  int Claim(int page) { return Code(ItemFunction::collection_reward, {{}, page}); }

  // The rule reports the failure, leaves the record alone, and works when it is sent again.
  template <class Request>
  void ExpectFailedWriteReported(Rule<Request> rule, std::type_identity_t<Request> request = {}) {
    // Many rules share this helper, so a failure has to name the request it came from.
    SCOPED_TRACE(RequestStem(typeid(Request)));
    const UserData before = WholeRecord();
    // The failure is used up by one write, which is why the second call below can succeed.
    FailNext("write_user_data");
    EXPECT_EQ(Code(rule, request), 100);
    EXPECT_EQ(WholeRecord(), before);
    EXPECT_EQ(Code(rule, request), 0);
  }
};

TEST_F(RulesItems, AFailedWriteIsNeverASuccess) {
  // Each rule succeeds on its second call and really spends, so the coins must last through the
  // whole list.
  Set({{"coin", "9000"}});
  ExpectFailedWriteReported(PlayerFunction::player_team_edit, {{}, 2, 1, 0, 0, 0, 0, 1});
  ExpectFailedWriteReported(PlayerFunction::player_profile_unit_id, {{}, 2});
  ExpectFailedWriteReported(PlayerFunction::player_unit_composition, {{}, 1, 0, 100});
  ExpectFailedWriteReported(PlayerFunction::player_unit_sell, {{}, 1});
  ExpectFailedWriteReported(PlayerFunction::particular_login_reward);
  ExpectFailedWriteReported(PlayerFunction::gift_all);
  ExpectFailedWriteReported(ItemFunction::buy_item, {{}, 1, 3});
  ExpectFailedWriteReported(ItemFunction::remain_minigame_coin);
  ExpectFailedWriteReported(ItemFunction::gain_minigame_coin, {{}, 10});
  ExpectFailedWriteReported(ItemFunction::collection_all);
  ExpectFailedWriteReported(ItemFunction::collection_reward, {{}, 1});
}

// Three that would not all fit under the cap of 99 are refused before anything is paid; three that
// just fit are sold.
TEST_F(RulesItems, APurchaseThatWouldPassTheCapIsRefusedUnpaid) {
  Set({{"coin", "100"}, {"coin_free", "500"}, {"item", "{'field':[{'item_id':1,'count':98}]}"}});
  // The backend gets 600, the sum of the record's 100 paid and 500 free coins.
  Await(backend::AddCurrency("CO", 600));
  const UserData before = WholeRecord();
  // 98 and 3 make 101, and 98 and 2 still make 100, one above the cap.
  EXPECT_EQ(Buy(1, 3), "1617");
  EXPECT_EQ(Buy(1, 2), "1617");
  EXPECT_EQ(WholeRecord(), before);
  EXPECT_THAT(eventLogs_, IsEmpty());
  EXPECT_THAT(Inventory(), IsEmpty());

  Set({{"item", "{'field':[{'item_id':1,'count':96}]}"}});
  // Three at 100 cost 300. The 100 paid coins go first, then 200 free ones, which leaves 300 free.
  EXPECT_EQ(Buy(1, 3),
            "[{'player':[{'coin_free':300,'coin':0}],'item':[{'item_id':1,'count':99}]}]");
  EXPECT_THAT(
      eventLogs_,
      ElementsAre(
          "used_coin_log "
          "{'count':100,'count_free':200,'type':'item','platform':'ANDROID','mixed_id':1}"));
  // The backend holds only the three just bought, while the record counts 96 and 3, which is 99.
  EXPECT_EQ(Inventory().at(0).count, 3);
  EXPECT_EQ(Ask<APIPlayerItemAllRes>(PlayerFunction::player_item_all).field.at(0).count, 99);

  // Three of item 2 cost 600 against the 300 left, so funds are what is lacking.
  EXPECT_EQ(Buy(2, 3), "1206");
  // The cap is checked before the price: the code is 1617, not 1206. The cost of so many would not
  // fit an int.
  EXPECT_EQ(Buy(2, std::numeric_limits<int>::max()), "1617");
  // A count of 0 and an item that is not in the catalog get the same code.
  EXPECT_EQ(Buy(1, 0), "1213");
  EXPECT_EQ(Buy(9, 3), "1213");
  EXPECT_EQ(Get("coin_free"), "300");
}

TEST_F(RulesItems, ClosingAnAbandonedBattleTakesItsItemsFromTheStock) {
  // Buys a single item 1 for the backend's inventory, while the record below is set to five. The
  // two stocks then run out at different points.
  Await(backend::AddCurrency("CO", 100));
  ASSERT_TRUE(Await(backend::PurchaseItem("item", "1", 100, "CO")));
  Set({{"item", "{'field':[{'item_id':1,'count':5},{'item_id':2,'count':1}]}"},
       {"stage_battle_log", "{'field':[{'battle_token':'t','battle_status':'PLAYING'}]}"}});

  // Only the token of the battle that is being played closes it.
  EXPECT_EQ(Code(StageFunction::force_disconnect, {{}, "other", {1}}), 1001);
  EXPECT_EQ(Code(StageFunction::force_disconnect, {{}, "t", {1, 1, 2, 2}}), 0);
  EXPECT_THAT(Inventory(), testing::Each(testing::Field(&backend::ItemInstance::count, 0)));
  EXPECT_THAT(Get("stage_battle_log"),
              testing::AllOf(HasSubstr("FORCE_DISCONNECT"), HasSubstr("[1,1,2,2]")));
  // The first close changed the status, so the same token is refused and nothing is taken twice.
  EXPECT_EQ(Code(StageFunction::force_disconnect, {{}, "t", {1}}), 1001);
  // Two of five are used, which leaves 3. Item 2 had one and two were used, so its stock stops at
  // 0 instead of going below.
  EXPECT_EQ(Stock(1), 3);
  EXPECT_EQ(Stock(2), 0);
}

TEST_F(RulesItems, TheMinigamesAllowanceLastsForTheLocalDay) {
  MoveTo(DateTime::Utc(2026, 4, 15, 16));  // one in the morning of the 16th
  EXPECT_EQ(Allowance(), 500);
  EXPECT_EQ(Gain(300), 300);
  // 300 of the day's 500 are gone, so a second 300 yields only 200.
  EXPECT_EQ(Gain(300), 200);
  // A negative amount grants nothing and gives no allowance back.
  EXPECT_EQ(Gain(-50), 0);
  EXPECT_THAT(eventLogs_, IsEmpty());
  EXPECT_EQ(Allowance(), 0);
  MoveTo(DateTime::Utc(2026, 4, 16, 14, 59));
  EXPECT_EQ(Allowance(), 0);
  // 15:00 UTC is midnight nine hours ahead, where the next day's allowance begins. One minute
  // earlier it was still 0.
  MoveTo(DateTime::Utc(2026, 4, 16, 15));
  EXPECT_EQ(Allowance(), 500);
  EXPECT_EQ(Get("coin_free"), "500");
}

TEST_F(RulesItems, AGrantAboveACapTakesNothingAway) {
  Allowance();
  Set({{"coin", "99999989"}});
  // Ten coins fit below 99999999, and they are added to the free balance.
  EXPECT_EQ(Gain(50), 10);
  Set({{"coin", "99999999"}, {"android_seal", "9999"}, {"android_seal_free", "40"}});
  // With 99999999 paid and 10 free the total is already over the cap. The grant is 0, not minus
  // 10.
  EXPECT_EQ(Gain(50), 0);
  EXPECT_EQ(Get("coin_free"), "10");

  ASSERT_EQ(Code(ItemFunction::collection_all), 0);
  // The seals are over their cap of 9999 as well. The claim succeeds but neither adds to the 40
  // free ones nor cuts them.
  EXPECT_EQ(Claim(1), 0);
  EXPECT_EQ(Get("android_seal_free"), "40");
}

TEST_F(RulesItems, ACompletePagePaysSealsOnce) {
  Set({{"android_seal", "9000"}, {"android_seal_free", "900"}});
  EXPECT_EQ(Ask<APICollectionAllRes>(ItemFunction::collection_all).field.at(0).collection.at(0).id,
            1);
  // The book's lists and a page's keys in their readers' order.
  EXPECT_THAT(
      Rows(ItemFunction::collection_all),
      testing::MatchesRegex(R"(\[\{'collection':\[\{'id':1,'unit_ids':'[^']*','title':)"
                            R"('[^']*','image_url':'[^']*','reward_id':[0-9]+,'reward_type':)"
                            R"('[^']*','reward_count':[0-9]+\}.*\],'unit_list':.*)"
                            R"(,'reward_result':.*)"));
  const auto reward = Ask<APICollectionRewardRes>(ItemFunction::collection_reward, {{}, 1})
                          .field.at(0)
                          .reward.at(0);
  // 9000 paid and 900 free leave room for 99 of the 200 seals, hence 999. The answer calls the
  // type COIN although seals are paid.
  EXPECT_EQ(std::tuple(reward.reward_type, reward.android_seal, reward.android_seal_free),
            std::tuple("COIN", 9000, 999));
  // The log carries the full 200, not the 99 that fitted.
  EXPECT_THAT(eventLogs_,
              ElementsAre("add_seal_log {'count':0,'count_free':200,'type':'collection'}"));
  // Page 1 is already paid, page 2 is not complete and page 3 does not exist; each has its own
  // code.
  EXPECT_EQ(Claim(1), 1501);
  EXPECT_EQ(Claim(2), 1502);
  EXPECT_EQ(Claim(3), 1001);

  // Rewards are kept by position: the mark of the first page passes to id 5, and the added third
  // page starts at 0.
  SetTable("collection", "{'field':[{'id':5},{'id':6},{'id':7}]}");
  ASSERT_EQ(Code(ItemFunction::collection_all), 0);
  EXPECT_EQ(Get("collection_reward"),
            "{'field':[{'collection_id':5,'reward':1},{'collection_id':6,'reward':0},{'collection_"
            "id':7,'reward':0}]}");
}
