// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>

#include "network/models/collection_models.h"
#include "network/shared/default_record.h"
#include "network/shared/player_utility.h"
#include "network/shared/purse.h"
#include "network/shared/rule_error.h"
#include "network/shared/template_text.h"
#include "network/shared/zeto_utility.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using namespace TemplateText::REWARD_OPTION;

// Runs the shared game rules on a player's record held in memory and checks both what they return
// and what they leave in the record. The rules take the record, the title tables and, for stamina,
// the time as arguments, so a fixed moment makes every recovery exact. Refusals come as a
// RuleError with a code, a false or an empty result, and the tests check that a refused grant
// leaves the balance as it was. The last test pins the keys and first values of a new player's
// record.
const DateTime kNow = DateTime::FromUnixSeconds(1'000'000);

class RuleHelpers : public testing::Test {
 protected:
  // The result code of the grant.
  int Grant(const char* kind, int id, int count, int option, const char* reason = "") {
    // Turns the thrown code into a return value, with 0 for success, so that tables of cases can
    // compare both outcomes alike.
    try {
      ZetoUtility::reward(record_, titles_, kind, id, count, option, reason);
      return 0;
    } catch (const RuleError& error) {
      return error.Code();
    }
  }

  void SetUnits(std::vector<rows::OwnedUnit> units) { WriteModel(record_, PlayerUnitModel{units}); }
  std::vector<rows::OwnedUnit> Units() const { return ReadModel<PlayerUnitModel>(record_).field; }

  UserData record_;
  // The experience table runs to level 5 but unit 1 may only reach 3, so it is the unit's own
  // limit that stops its growth. Unit 2 is left out on purpose of the checks for an unknown unit.
  TitleData titles_ = {
      {"unit", R"({"fields":[{"unit_id":1,"rare":2,"max_level":3}]})"},
      {"unit_sell_price", R"({"field":[{"rare":2,"level":1,"price":70}]})"},
      {"unit_exp_master", R"({"field":[{"level":1,"total":0},{"level":2,"total":100},)"
                          R"({"level":3,"total":300},{"level":4,"total":600},)"
                          R"({"level":5,"total":1000}]})"}};
};

TEST_F(RuleHelpers, StaminaRecoversByWholeIntervals) {
  // One heart returns every 1200 seconds, up to 5. With 1 heart and 2500 seconds gone, two
  // intervals make 3; the 100 seconds left over are kept by moving the reference to 999'900, so
  // the next is due in 1100. A full count sets the reference to 0, and 7, already above the limit,
  // changes nothing.
  const struct {
    int before, secondsAgo, count, next, reference;
  } cases[] = {{3, 1000, 3, 200, 999'000},
               {3, 2500, 5, 0, 0},
               {1, 2500, 3, 1100, 999'900},
               {7, 2500, 7, 0, 997'500},
               {0, 1'000'000, 5, 0, 0}};
  for (const auto& c : cases) {
    WriteInt(record_, "heart", c.before);
    WriteInt(record_, "heart_recharge_time", kNow.UnixSeconds() - c.secondsAgo);
    const auto [count, next] = PlayerUtility::heart_recovery(record_, kNow);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(ReadInt(record_, "heart"), c.count);
    EXPECT_EQ(ReadInt(record_, "heart_recharge_time"), c.reference);
  }
}

TEST_F(RuleHelpers, SpendingStaminaStartsTheClockOnlyOnce) {
  record_ = {{"raid_heart", "5"}, {"raid_heart_recharge_time", "0"}};
  EXPECT_TRUE(PlayerUtility::spend_raid_heart(record_, 1, kNow));
  // The clock runs from the first spending. If this second one started it again, the heart
  // expected at 3600 seconds would come only at 4200.
  EXPECT_TRUE(PlayerUtility::spend_raid_heart(record_, 4, kNow.AddSeconds(600)));
  EXPECT_FALSE(PlayerUtility::spend_raid_heart(record_, 1, kNow.AddSeconds(3599)));
  EXPECT_EQ(PlayerUtility::raid_heart_recovery(record_, kNow.AddSeconds(3600)).count, 1);
}

TEST_F(RuleHelpers, PursePaysFromThePaidBalanceFirst) {
  record_ = {{"coin", "30"}, {"coin_free", "100"}};
  Purse coins = Purse::Coins(record_);
  // Both balances count together: 30 + 100 = 130, so 131 is one too many. A negative amount is
  // refused too, as spending it would add coins.
  EXPECT_FALSE(coins.Spend(131));
  EXPECT_FALSE(coins.Spend(-1));
  EXPECT_TRUE(coins.Spend(50));
  EXPECT_EQ(coins.PaidSpent(), 30);
  EXPECT_EQ(coins.FreeSpent(), 20);
  coins.StoreIn(record_);
  EXPECT_EQ(record_, (UserData{{"coin", "0"}, {"coin_free", "80"}}));
}

TEST_F(RuleHelpers, UnitExperienceStopsAtTheCap) {
  SetUnits({{.unit_id = 1, .level = 1, .id = 4}, {.unit_id = 2, .id = 5}});
  // The number is the owned unit's id, not its unit_id. Nothing owned has id 1, so the result is
  // empty and nothing is thrown.
  EXPECT_FALSE(PlayerUtility::add_player_unit_exp(record_, titles_, 1, 10));
  EXPECT_EQ(PlayerUtility::add_player_unit_exp(record_, titles_, 4, 150)->level, 2);
  EXPECT_EQ(Units()[0].exp, 150);
  // 150 + 500 = 650 would be enough for level 4, but the limit is 3, so the experience is cut to
  // 300, the total of that level.
  EXPECT_EQ(PlayerUtility::add_player_unit_exp(record_, titles_, 4, 500)->level, 3);
  EXPECT_THROW(PlayerUtility::add_player_unit_exp(record_, titles_, 4, 700), RuleError);
  // Owned unit 5 is of unit_id 2, which the title table does not hold, and so there is no limit or
  // rarity to go by.
  EXPECT_THROW(PlayerUtility::add_player_unit_exp(record_, titles_, 5, 1), RuleError);
  EXPECT_EQ(Units()[0].exp, 300);
}

TEST_F(RuleHelpers, GrantAtACapIsRefusedOrCut) {
  const struct {
    const char* kind;
    const char* key;
    int cap, code;
  } cases[] = {{"coin", "coin_free", 99'999'999, 1611},
               {"SEAL", "android_seal_free", 9999, 1612},
               {"HEART", "heart", 999, 1615},
               {"RAID_HEART", "raid_heart", 999, 1616},
               {"CLEAR_TICKET", "clear_ticket", 10, 1618}};
  for (const auto& c : cases) {
    // Two below the cap, a grant of 3 does not fit. CANCEL refuses it whole and leaves the balance
    // alone, while MAX_VALUE adds the 2 that fit. The record names no platform, and seals then go
    // to the android key.
    WriteInt(record_, c.key, c.cap - 2);
    EXPECT_EQ(Grant(c.kind, 0, 3, CANCEL), c.code);
    EXPECT_EQ(ReadInt(record_, c.key), c.cap - 2);
    EXPECT_EQ(Grant(c.kind, 0, 3, MAX_VALUE), 0);
    EXPECT_EQ(ReadInt(record_, c.key), c.cap);

    // A balance may already stand above the cap. Cutting to the cap would then lower it, so the
    // grant must succeed and add nothing.
    WriteInt(record_, c.key, c.cap + 5);
    EXPECT_EQ(Grant(c.kind, 0, 3, MAX_VALUE), 0);
    EXPECT_EQ(ReadInt(record_, c.key), c.cap + 5) << "a grant must not take away";
  }
  EXPECT_EQ(Grant("ITEM", 2, 98, CANCEL), 0);
  EXPECT_EQ(Grant("ITEM", 2, 2, CANCEL), 1617);
  EXPECT_EQ(PlayerUtility::item_count(record_, 2), 98);
  EXPECT_EQ(Grant("MAIL", 0, 1, CANCEL), 301);
}

TEST_F(RuleHelpers, SealsGoToThePlatformAndOnlyTheTicketsArePaid) {
  record_ = {{"platform", "ios"}};
  // The reason picks the balance: MONTHLY_TICKET goes to the paid seals and LEVELUP to the free
  // ones. The comparison of the whole record also shows that no android key appears.
  Grant("SEAL", 0, 5, CANCEL, "MONTHLY_TICKET");
  Grant("SEAL", 0, 3, CANCEL, "LEVELUP");
  EXPECT_EQ(record_, (UserData{{"platform", "ios"}, {"ios_seal", "5"}, {"ios_seal_free", "3"}}));
}

TEST_F(RuleHelpers, NewUnitGetsAnUnusedIdAndEntersTheBook) {
  SetUnits({{.unit_id = 1, .id = 2}});
  EXPECT_EQ(Grant("UNIT", 9, 1, CANCEL), 0);
  // Id 1 is unused as well, but the new unit gets 3, above the id already held.
  EXPECT_EQ(Units().at(1).id, 3);
  // Unit 1 was put into the record without a grant, yet the book lists it: owned units are entered
  // along with the new one.
  EXPECT_THAT(ReadModel<CollectionUnit>(record_).field,
              ElementsAre(Field(&rows::CollectedUnit::unit_id, 1),
                          Field(&rows::CollectedUnit::unit_id, 9)));
}

TEST_F(RuleHelpers, CopiesRaiseTheCountAndThenBecomeCoins) {
  SetUnits({{.unit_id = 1, .sc_count = 9, .id = 1}});
  Grant("UNIT", 1, 1, CANCEL);
  // The first copy lifts the count from 9 to 10, its limit. This one finds it full and pays 70
  // free coins, the sell price of rarity 2 at level 1.
  Grant("UNIT", 1, 1, CANCEL);
  EXPECT_THAT(Units(), ElementsAre(Field(&rows::OwnedUnit::sc_count, 10)));
  EXPECT_EQ(record_.at("coin_free"), "70");
}

TEST_F(RuleHelpers, OnlyADrawPassesTheUnitLimit) {
  SetUnits(std::vector<rows::OwnedUnit>(100));
  // A single unit cannot be cut to fit, so with 100 held even MAX_VALUE is refused. Only the
  // GASHAPON option goes past the limit.
  EXPECT_EQ(Grant("UNIT", 9, 1, MAX_VALUE), 1208);
  EXPECT_EQ(Grant("UNIT", 9, 1, GASHAPON), 0);
}

TEST_F(RuleHelpers, KeysAndNicknames) {
  // The key is the CRC-32 of the text, 352441c2 for "abc", written with its lowest byte first.
  EXPECT_EQ(ZetoUtility::gen_key("abc"), "c2412435");
  EXPECT_EQ(ZetoUtility::gen_key(""), "00000000");
  // A character such as 灯 counts as "?", so different texts can share one key.
  EXPECT_EQ(ZetoUtility::gen_key("灯"), ZetoUtility::gen_key("?"));
  EXPECT_EQ(ZetoUtility::Base64Decode(ZetoUtility::Base64Encode("灯り")), "灯り");
  EXPECT_FALSE(ZetoUtility::Base64Decode("灯り"));
  for (const char* name : {"ともり", "Lamp42", "灯籠・Ａ", "등불"}) {
    EXPECT_TRUE(ZetoUtility::is_valid_nickname(name)) << name;
  }
  // Refused are spaces, the wide one included, quotes, control characters, accented letters, emoji
  // and bytes that are not UTF-8.
  for (const char* name : {"a b", "a'", "a\"", "あ\u3000", "a\n", "a\x7f", "é", "🏮", "\xff"}) {
    EXPECT_FALSE(ZetoUtility::is_valid_nickname(name)) << name;
  }
}

TEST(DefaultRecord, HoldsEveryKeyInWritingOrder) {
  const ItemAll items{{{.item_id = 1}, {.item_id = 3}}};
  const auto identifiers = PlayerIdentifiers::Draw();
  const auto record = DefaultPlayerRecord({"P1", "ともり", "android"}, items, identifiers);
  std::vector<std::string> keys;
  // The record keeps its keys in the order they were written, so this walk checks the order as
  // well as the set of keys.
  for (const auto& [key, value] : record) keys.push_back(key);
  EXPECT_THAT(keys, testing::ElementsAre(
                        "player_id", "nickname", "platform", "profile_unit_id", "coin", "coin_free",
                        "android_seal", "android_seal_free", "ios_seal", "ios_seal_free", "unit",
                        "team", "current_team", "item", "level", "exp", "stage_id", "raid_pt",
                        "heart", "heart_recharge_time", "raid_heart", "raid_heart_recharge_time",
                        "clear_ticket", "pvp_ticket", "tutorial_step", "public_id", "support_id",
                        "support_pwd", "monthly_ticket_expiry_at", "pvp_expiry_at", "treasure",
                        "event_stage_step_clear", "raid_discovery", "booster", "stage_step_clear",
                        "raid_appearances", "daily_bonus", "gift"));
  EXPECT_EQ(record.at("platform"), "ANDROID");
  EXPECT_EQ(record.at("unit"),
            R"({"field":[{"id":1,"unit_id":1,"level":1,"exp":0,"sc_count":0}]})");
  EXPECT_EQ(record.at("team"), R"({"field":[{"team_id":1,"slot":[1,0,0,0,0],"leader_slot":1}]})");
  // Each item of the title table gets a row with count 0, under its own item_id: 1 and 3, with no
  // row for 2.
  EXPECT_EQ(record.at("item"), R"({"field":[{"item_id":1,"count":0},{"item_id":3,"count":0}]})");
  EXPECT_EQ(record.at("gift"), R"({"field":[]})");
  EXPECT_THAT(record.at("support_id"), testing::MatchesRegex("[0-9a-f]{16}"));
  EXPECT_NE(record.at("public_id"), record.at("support_pwd"));
  // Sign-in adds the keys that it finds missing in its own order.
  std::vector<std::string> added;
  for (const auto& [key, value] : SignInDefaults(items, identifiers)) added.push_back(key);
  ASSERT_EQ(added.size(), 27u);
  // Here pvp_expiry_at comes before monthly_ticket_expiry_at, the reverse of a new record, so the
  // two lists cannot share one order.
  EXPECT_THAT(std::vector(added.begin() + 15, added.begin() + 21),
              testing::ElementsAre("public_id", "support_id", "support_pwd", "pvp_expiry_at",
                                   "monthly_ticket_expiry_at", "treasure"));
}

}  // namespace
