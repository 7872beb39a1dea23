// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/models/gashapon_models.h"
#include "network/models/unit_models.h"
#include "network/records/gashapon_records.h"
#include "network/records/master_records.h"
#include "network/records/shop_records.h"
#include "network/records/team_records.h"
#include "rules/content/gashapon_function.h"
#include "rules/content/item_function.h"
#include "rules/content/unit_function.h"
#include "server/functions/function_test.h"

using testing::ElementsAre;

// Checks the shop rules on both database engines: drawing units from banners, buying coins and
// stamina, and selling or combining units. Tests replace master tables and parts of the player's
// record, call the server's functions, and compare the answers and the balances left behind. For
// the odds, PublishedShares works out from the published tables what ExpectSample then holds a
// large draw against. Steps within a test build on one another, since coins, stones and clocks
// carry over from call to call.
class FunctionsShop : public FunctionTest {
 protected:
  // Ids of rows in the gashapon table. A test that replaces the table gives its own banner one of
  // these ids, as the large sample does with 3.
  static constexpr int kCoinBanner = 1;
  static constexpr int kStoneBanner = 2;
  static constexpr int kElevenBanner = 3;
  static constexpr int kPaidBanner = 4;

  // With video set, the draw is asked for in return for a watched video instead of the banner's
  // price.
  APIGashaponRes Draw(int banner, bool video = false) {
    return Ask<APIGashaponRes>(GashaponFunction::gashapon, {{}, banner, video});
  }

  // The share of each unit that the odds dialog works out for one group of a banner.
  std::map<int, double> PublishedShares(const std::string& banner, int group) {
    const auto masters = Ask<APIUnitAllRes>(UnitFunction::unit_all).field;
    auto rarities =
        Ask<APIGashaponRarityProbabilityRes>(GashaponFunction::gashapon_rarity_probability).field;
    auto units =
        Ask<APIGashaponProbabilityAllRes>(GashaponFunction::gashapon_probability_all).field;
    std::erase_if(rarities,
                  [&](const auto& row) { return row.gashapon != banner || row.group != group; });
    // Unit odds are filtered by banner alone. The group comes in through the rarities, so a unit
    // whose rarity has no row in this group gets no share.
    std::erase_if(units, [&](const auto& row) { return row.gashapon != banner; });
    const auto rarityOf = [&](const rows::UnitOdds& unit) {
      // FindRow gives a pointer that is used unchecked, so each unit in the odds needs a row in
      // the unit table.
      return FindRow(masters, &UnitInfo::unit_id, unit.unit_id)->rare;
    };

    // Probabilities are weights and need not add up to 100, hence the totals. A rarity of weight 3
    // beside one of weight 1 gets 3/4; a unit of weight 1 beside one of weight 3 within that
    // rarity gets 1/4 of it, so 0.1875 of all draws.
    double total = 0;
    std::map<int, double> unitTotals;
    for (const rows::RarityOdds& rarity : rarities) total += rarity.probability;
    for (const rows::UnitOdds& unit : units) unitTotals[rarityOf(unit)] += unit.probability;
    std::map<int, double> shares;
    for (const rows::UnitOdds& unit : units) {
      // Null when the group leaves this rarity out. The unit then stays out of the map, and
      // ExpectSample fails if it is drawn.
      const auto* rarity = FindRow(rarities, &rows::RarityOdds::rarity, rarityOf(unit));
      if (rarity)
        shares[unit.unit_id] =
            rarity->probability / total * unit.probability / unitTotals[rarity->rarity];
    }
    return shares;
  }

  // Within four standard deviations for each unit, and no unit that was not published.
  static void ExpectSample(std::span<const rows::DrawnUnit> sample,
                           const std::map<int, double>& shares) {
    // A failed ASSERT leaves this helper but not the test that called it.
    for (const rows::DrawnUnit& unit : sample) ASSERT_TRUE(shares.contains(unit.unit_id));
    for (const auto& [unitId, share] : shares) {
      // The count of one unit in n draws is binomial, with mean n*p and deviation sqrt(n*p*(1-p)).
      // For a share of 0.25 in 4000 draws that is 1000, give or take 4 * 27.4, so about 110. A
      // share of 1 leaves no tolerance, and the count has to be exact.
      const double expected = share * sample.size();
      EXPECT_NEAR(std::ranges::count(sample, unitId, &rows::DrawnUnit::unit_id), expected,
                  4 * std::sqrt(expected * (1 - share)))
          << "unit " << unitId;
    }
  }
};

TEST_P(FunctionsShop, ALargeSampleMatchesThePublishedOdds) {
  constexpr int kPlain = 4000;
  constexpr int kGuaranteed = 1000;
  // The banner draws 5000 units at once, of which the count in param, 1000, are guaranteed. Its
  // name ties it to the odds published for big. The doubled braces are literal ones for fmt.
  SetTable("gashapon", fmt::format("{{'field':[{{'id':{},'name':'big','count':{},'param':{{'count':"
                                   "{}}},'start_at':'2000-01-01','end_at':'2999-01-01'}}]}}",
                                   kElevenBanner, kPlain + kGuaranteed, kGuaranteed));
  const std::vector<rows::DrawnUnit> sample = First(Draw(kElevenBanner)).gashpon;
  // Has to stop the test here, because first and last on a span shorter than asked for are
  // undefined behaviour.
  ASSERT_EQ(std::ssize(sample), kPlain + kGuaranteed);
  // The plain draws come first and follow group 1; the guaranteed ones are at the end and follow
  // group 2.
  ExpectSample(std::span(sample).first(kPlain), PublishedShares("big", 1));
  ExpectSample(std::span(sample).last(kGuaranteed), PublishedShares("big", 2));
}

TEST_P(FunctionsShop, BannersTellTheirTermsAndOddsWhileTheyAreOpen) {
  const rows::GashaponList banners = First(Ask<APIGashaponAllRes>(GashaponFunction::gashapon_all));
  EXPECT_THAT(banners.event_list, ElementsAre()) << "spring, out of the festival's season";
  EXPECT_EQ(banners.list.at(1).movie, 2);
  EXPECT_TRUE(banners.list.at(3).paid);

  // The rate of a rarity is its part of group 1: 3 of 3 + 1 is 75 percent. If the 9 of group 2
  // were counted too, it would be 3 of 13.
  SetTable("gashapon_rarity_probability",
           "{'field':[{'gashapon':1,'rarity':1,'probability':3,'group':1},{'gashapon':1,'rarity':5,"
           "'probability':1,'group':1},{'gashapon':1,'rarity':5,'probability':9,'group':2}]}");
  const auto odds =
      Ask<APIGashaponProbabilityRes>(GashaponFunction::gashapon_probability, {{}, kCoinBanner})
          .field;
  ASSERT_EQ(odds.size(), 2u);
  EXPECT_EQ(odds[1].rarity, 1);
  EXPECT_EQ(odds[1].rate, 75);

  MoveTo(DateTime::Utc(2100, 1, 2));
  // With all banners closed the answer is still one row, holding two empty lists.
  EXPECT_EQ(Rows(GashaponFunction::gashapon_all), "[{'list':[],'event_list':[]}]");
  ExpectRefusal(1301, [&] { return Draw(kCoinBanner, true).result; });
}

// The festival's banner, which belongs to the summer festival, is that event's in its season
// only, from 7/1 to 8/31 in Japan, and stays on offer all year.
TEST_P(FunctionsShop, TheFestivalBannerIsAnEventsOnlyInItsSeason) {
  // Japan is nine hours ahead of UTC, so 15:00 UTC on June 30 is midnight on July 1 there, and
  // 14:59 on August 31 is the last minute of the season.
  const struct {
    DateTime now;
    bool featured;
  } cases[] = {
      {DateTime::Utc(2026, 6, 30, 14, 59), false}, {DateTime::Utc(2026, 6, 30, 15), true},
      {DateTime::Utc(2026, 8, 31, 14, 59), true},  {DateTime::Utc(2026, 8, 31, 15), false},
      {DateTime::Utc(2026, 12, 30), false},
  };
  for (const auto& c : cases) {
    MoveTo(c.now);
    const auto banners = First(Ask<APIGashaponAllRes>(GashaponFunction::gashapon_all));
    EXPECT_EQ(banners.event_list == std::vector{kElevenBanner}, c.featured) << c.now.ToString();
    EXPECT_TRUE(FindRow(banners.list, &rows::GashaponOffer::id, kElevenBanner)) << c.now.ToString();
  }
}

TEST_P(FunctionsShop, ADrawTakesItsPriceOrAVideo) {
  Set({{"android_seal", "20"}, {"android_seal_free", "1000"}});
  ExpectRefusal(1206, [&] { return Draw(kCoinBanner).result; });
  // The 1000 free stones do not help here: this banner takes paid ones, and 20 are too few.
  ExpectRefusal(1207, [&] { return Draw(kPaidBanner).result; });
  ExpectRefusal(1001, [&] { return Draw(kElevenBanner, true).result; });
  EXPECT_EQ(First(Draw(kStoneBanner)).player.at(0).android_seal_free, 990);

  // The record claims a cooldown until 2999, yet the next draw by video succeeds. What the
  // player's own record says here does not decide.
  Set({{"video_cooldown", "{'field':[{'gacha1':'2999-01-01 00:00:00'}]}"}});
  EXPECT_EQ(Draw(kCoinBanner, true).result, 0);
  // Still 990 after the earlier draw for 10 stones, so a video replaces the price.
  EXPECT_EQ(First(Draw(kStoneBanner, true)).player.at(0).android_seal_free, 990);
  // Half a day is enough for the coin banner's video but not for the stone banner's, so the wait
  // depends on the banner.
  host_->MoveBothClocks(kDay / 2);
  EXPECT_EQ(Draw(kCoinBanner, true).result, 0);
  ExpectRefusal(1102, [&] { return Draw(kStoneBanner, true).result; });
}

TEST_P(FunctionsShop, CopiesRaiseTheOwnedUnitAndThenBecomeCoins) {
  SetTable("gashapon",
           "{'field':[{'id':1,'count':3,'start_at':'2000-01-01','end_at':'2999-01-01'}]}");
  SetTable("gashapon_rarity_probability",
           "{'field':[{'gashapon':1,'rarity':1,'probability':1,'group':1}]}");
  SetTable("gashapon_probability", "{'field':[{'gashapon':1,'unit_id':1,'probability':1}]}");
  SetTable("unit", "{'fields':[{'unit_id':1,'rare':1,'max_level':30}]}");
  SetTable("unit_sell_price", "{'field':[{'rare':1,'level':1,'price':200}]}");
  // The owned unit has 9 copies and takes one more. Of the three units drawn, the first makes it
  // 10 and the other two are sold at 200 each, the price at level 1 although the owned unit is at
  // level 6. That makes 400 coins.
  Set({{"unit", "{'field':[{'id':8,'unit_id':1,'level':6,'sc_count':9}]}"}});
  const rows::Draw draw = First(Draw(kCoinBanner));
  EXPECT_THAT(draw.gashpon, testing::Each(testing::Field(&rows::DrawnUnit::unit_unique_id, 8)));
  EXPECT_EQ(draw.player.at(0).coin_free, 400);
  EXPECT_EQ(First(Ask<APIPlayerUnitAllRes>(PlayerFunction::player_unit_all)).sc_count, 10);
}

// A pack that would pass its cap is refused and costs nothing, since what is over the cap would be
// paid for and lost; one that just fits is sold.
TEST_P(FunctionsShop, CoinsAndStaminaThatWouldPassTheirCapsAreNotSold) {
  ExpectRefusal(1207, [&] { return Code(ItemFunction::buy_coin, {{}, 1}); });
  Set({{"android_seal_free", "15"}, {"coin", "99999990"}, {"heart", "998"}});
  // The pack holds 5000 coins, which would pass 99999999. Stamina has a cap of 999, and 998 leaves
  // too little room as well.
  ExpectRefusal(1611, [&] { return Code(ItemFunction::buy_coin, {{}, 1}); });
  ExpectRefusal(1615, [&] { return Code(ItemFunction::buy_heart, {{}, "HEART", 1}); });
  EXPECT_EQ(Number("android_seal_free"), 15);
  EXPECT_EQ(Number("heart"), 998);
  // Now both just fit: 99994999 + 5000 is 99999999, and 994 + 5 is 999. The cap counts paid and
  // free coins together, since the pack arrives in coin_free.
  Set({{"coin", "99994999"}, {"heart", "994"}});
  EXPECT_EQ(First(Ask<APIBuyCoinRes>(ItemFunction::buy_coin, {{}, 1})).coin_free, 5000);
  EXPECT_EQ(First(Ask<APIBuyHeartRes>(ItemFunction::buy_heart, {{}, "HEART", 1})).heart, 999);
  ExpectRefusal(1001, [&] { return Code(ItemFunction::buy_heart, {{}, "SEAL", 1}); });
  const rows::HeartPurchase raid =
      First(Ask<APIBuyHeartRes>(ItemFunction::buy_heart, {{}, "RAID_HEART", 1}));
  EXPECT_EQ(raid.raid_heart, 10);
  // The three purchases, of coins, stamina and raid stamina, have used up the 15 stones; the
  // refused ones took none.
  EXPECT_EQ(raid.android_seal_free, 0);
}

TEST_P(FunctionsShop, OnlyAUnitOutsideTheTeamsCanBeSoldOrCombined) {
  SetTable("unit",
           "{'fields':[{'unit_id':1,'rare':1,'max_level':30},{'unit_id':2,'rare':2},{'unit_id':3,'"
           "rare':2}]}");
  SetTable("unit_sell_price", "{'field':[{'rare':2,'level':3,'price':250}]}");
  SetTable("composition_rare_exp", "{'field':[{'rare':2,'exp':100}]}");
  SetTable("event",
           "{'field':[{'id':21,'value':50,'start_date':'2000-01-01','end_date':'2999-01-01'}]}");
  Set({{"unit",
        "{'field':[{'id':1,'unit_id':1,'level':1},{'id':4,'unit_id':2,'level':3},{'id':9,'unit_id':"
        "3,'level':2,'exp':80}]}"}});
  const auto sell = [&](int id) {
    return Post<APIPlayerUnitSellRes>(APICommand::PLAYER_UNIT_SELL, APIPlayerUnitSellReq{{}, id});
  };
  const auto combine = [&](int base, int material) {
    return Post<APIPlayerUnitCompositionRes>(APICommand::PLAYER_UNIT_COMPOSITION,
                                             APIPlayerUnitCompositionReq{{}, base, material});
  };

  // Unit 1 is in a team, so it can be neither sold nor used as material. It may still be the base,
  // as the last combination shows.
  ExpectRefusal(1212, [&] { return sell(1).result; });
  ExpectRefusal(1212, [&] { return combine(9, 1).result; });
  ExpectRefusal(1209, [&] { return combine(9, 9).result; });
  // Refused for lack of coins. The sale of unit 4 below brings 250, and the same combination then
  // succeeds for 200.
  ExpectRefusal(1206, [&] { return combine(1, 9).result; });
  EXPECT_EQ(First(sell(4)).coin_free, 250);
  // The unit went with the first sale, so its id is unknown now, both to a sale and as a base.
  ExpectRefusal(1214, [&] { return sell(4).result; });
  ExpectRefusal(1214, [&] { return combine(4, 9).result; });

  const rows::Composition grown = First(combine(1, 9));
  EXPECT_EQ(grown.player.at(0).coin_free, 50);
  EXPECT_EQ(grown.unit_info.at(0).exp, 210);
  // Of three units one was sold and one was used as material; the base is left.
  EXPECT_EQ(ReadModel<PlayerUnitModel>(WholeRecord()).field.size(), 1u);
}

// Runs every TEST_P above once for each engine, with the engine in the test's name, so that a
// failure tells which one it came from.
INSTANTIATE_TEST_SUITE_P(Engines, FunctionsShop, kBothEngines, testing::PrintToStringParamName());
