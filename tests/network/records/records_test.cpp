// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>

#include "network/models/collection_models.h"
#include "network/models/daily_bonus_models.h"
#include "network/models/gashapon_models.h"
#include "network/models/gift_models.h"
#include "network/models/growth_models.h"
#include "network/models/mission_models.h"
#include "network/models/news_models.h"
#include "network/models/player_models.h"
#include "network/models/shop_models.h"
#include "network/models/stage_models.h"
#include "network/models/stored_data.h"
#include "network/models/system_models.h"
#include "network/models/unit_models.h"
#include "network/records/account_records.h"
#include "network/records/arena_records.h"
#include "network/records/battle_records.h"
#include "network/records/collection_records.h"
#include "network/records/friend_records.h"
#include "network/records/function_records.h"
#include "network/records/gashapon_records.h"
#include "network/records/gift_records.h"
#include "network/records/growth_records.h"
#include "network/records/master_records.h"
#include "network/records/mission_records.h"
#include "network/records/news_records.h"
#include "network/records/player_records.h"
#include "network/records/raid_records.h"
#include "network/records/shop_records.h"
#include "network/records/stage_records.h"
#include "network/records/team_records.h"

namespace {

using testing::ElementsAre;

// Checks how typed records and models pass to and from JSON text. Requests and replies go through
// json::Write and json::Read, while ReadModel and WriteModel work on UserData and TitleData, which
// hold one JSON text under each key. The reading is lenient: numbers may come as text, and members
// or keys that are absent leave defaults or empty lists. Stored numbers that cannot be read in
// full are also told to a listener, which the last test swaps in and puts back.
TEST(Records, RequestStartsWithTheBaseFields) {
  const APIPlayerUpgradeReq request{.upgrade_type = "tower_hp"};
  EXPECT_EQ(json::Write(request),
            R"({"terminal_id":"","platform":"android","token":"","upgrade_type":"tower_hp"})");
  EXPECT_EQ(RequestStem(typeid(request)), "APIPlayerUpgrade");
}

TEST(Records, ReplyTakesNumbersAsTextAndSkipsWhatItLacks) {
  const auto login = json::Read<APIPlayerLoginRes>(R"({"field":[{"level":"12","extra":"x"}]})");
  // Read alone leaves kNoResult when the text has no result, so a caller can tell a missing code
  // from a code of 0.
  EXPECT_EQ(login.result, AKResponse::kNoResult);
  EXPECT_EQ(login.field.at(0).level, 12);
  // A row that is a bare number instead of an object does not turn the reply into an error.
  EXPECT_FALSE(json::Read<APIPlayerProfileUnitIdRes>(R"({"result":0,"field":[1]})").IsError());
  // An empty object still counts as a row, while null in place of the list below gives no rows.
  EXPECT_EQ(json::Read<APIPlayerRemoveRes>(R"({"field":[{}]})").field.size(), 1u);
  EXPECT_TRUE(json::Read<APIMissionDailyRes>(R"({"field":null})").field.empty());
}

TEST(Records, TheOlderShopListsReadTheirRows) {
  const auto coins = json::Read<APIResCoinsInfo>(
      R"({"result":0,"itemsShopInfo":[{"image":"coin_2","amount":"1200","bonus":"+200","price":"120"}]})");
  ASSERT_EQ(coins.itemsShopInfo.size(), 1u);
  EXPECT_EQ(coins.itemsShopInfo[0].image, "coin_2");
  EXPECT_EQ(coins.itemsShopInfo[0].bonus, "+200");
  EXPECT_EQ(coins.itemsShopInfo[0].price, "120");
  EXPECT_TRUE(json::Read<APIResLivesInfo>(R"({"result":0})").itemsShopInfo.empty());
}

TEST(Records, FunctionAnswerReadsAsItsCommandsReply) {
  rows::RaidBattleStart start;
  start.battle_log = {{.battle_token = "abc"}};
  start.raid_info = {{.raid_hp = 900}};
  // The answer is written as one type and read as another, so the two must agree on the names of
  // their members at every level. A member renamed on one side only would read as missing.
  const auto reply = json::Read<APIRaidBattleStartRes>(
      json::Write(FunctionAnswer<rows::RaidBattleStart>{.field = {start}}));
  EXPECT_EQ(reply.result, 0);
  EXPECT_EQ(reply.field.at(0).battle_log.at(0).battle_token, "abc");
  EXPECT_EQ(reply.field.at(0).raid_info.at(0).raid_hp, 900);
}

TEST(Records, IdListsSurviveTheirText) {
  // Ids are split with or without a space after the comma, but joined with one, so "3,4, 9" comes
  // back as "3, 4, 9".
  EXPECT_EQ(JoinIds(SplitIds("3,4, 9")), "3, 4, 9");
  EXPECT_TRUE(SplitIds("").empty());
}

TEST(Records, MissingPartsOfARowStayEmpty) {
  const auto pvp = json::Read<APIPvpBattleStartRes>(
      R"({"field":[{"upgrade_info":[{"player":{"sigen_min":"4"}}]}]})");
  const rows::BothUpgrades& sides = pvp.field.at(0).upgrade_info.at(0);
  EXPECT_EQ(sides.player.value().sigen_min, 4);
  // A side that is absent has no value at all, which keeps it apart from a side whose numbers are
  // all zero.
  EXPECT_FALSE(sides.enemy.has_value());
  const auto book = json::Read<APICollectionAllRes>(R"({"field":[{"collection":[{"id":2}]}]})");
  EXPECT_EQ(book.field.at(0).collection.at(0).id, 2);
  EXPECT_TRUE(book.field.at(0).reward_result.empty());
  const auto values = json::Read<APIScCommValuseRes>(R"({"field":[{"max_friend_count":30}]})");
  EXPECT_EQ(values.field.at(0).max_unit_count, 0);
  EXPECT_TRUE(json::Read<APIAssetbundleAllRes>(R"({"result":0,"field":[]})").field.empty());
}

TEST(Models, EachTeamModelHasItsOwnDefaults) {
  // Both models read the same text under "team". The row is empty, so what the checks see is each
  // type's own defaults: team_id 1 for one and 0 for the other.
  const UserData data = {{"team", R"({"field":[{}]})"}};
  EXPECT_EQ(ReadModel<PlayerTeamModel>(data).field.at(0).team_id, 1);
  EXPECT_EQ(ReadModel<TeamModel>(data).field.at(0).team_id, 0);
  EXPECT_THAT(ReadModel<TeamModel>(data).field.at(0).slot, ElementsAre(0, 0, 0, 0, 0));
}

TEST(Models, WrongWrapperOrMissingKeyHasNoRows) {
  const TitleData data = {{"stage", R"({"field":[{"id":1}]})"}};
  // This model keeps its rows under "fields", so rows under "field" are passed over without an
  // error. The next check has no entry for its key at all and ends the same way.
  EXPECT_TRUE(ReadModel<StageModel>(data).fields.empty());
  EXPECT_TRUE(ReadModel<ItemAll>(data).field.empty());
}

TEST(Models, TitleRowsTakeTextNumbersAndKeepNestedValues) {
  const TitleData data = {
      {"gashapon_probability", R"({"field":[{"gashapon":"12","unit_id":7}]})"},
      {"event_stage_step", R"({"field":[{"step_id":2,"battle_json":{"wave":[1,2]}}]})"}};
  EXPECT_EQ(ReadModel<GashaponProbability>(data).field.at(0).gashapon, 12);
  const auto steps = ReadModel<EventStageStep>(data);
  // The nested value is kept as JSON and not as text, so it prints back with its structure whole.
  EXPECT_EQ(json::Print(steps.field.at(0).battle_json), R"({"wave":[1,2]})");
}

TEST(Models, GiftsWrittenWithTextDatesReadAsDates) {
  const std::string time = "2026-05-01 09:00:00";
  UserData data;
  // Gift and PlayerGiftModel share one key in the record but differ in the type of their dates:
  // text is written here and a DateTime is read back below.
  WriteModel(data, Gift{{{.id = 4, .created_at = time, .updated_at = time}}});
  EXPECT_EQ(ReadModel<PlayerGiftModel>(data).field.at(0).created_at, DateTime(2026, 5, 1, 9));
}

TEST(Models, DaysOfTheBonusCountFromOne) {
  auto stamps = json::Read<rows::DailyStamps>(R"({"reward_1":1})");
  // Stamp gives a reference to the day's own member, so setting day 7 here shows up in reward_7.
  // Days start at 1, and day 0 throws instead of touching a neighbour.
  stamps.Stamp(7) = 1;
  EXPECT_TRUE(stamps.IsTaken(1));
  EXPECT_EQ(stamps.reward_7, 1);
  EXPECT_EQ(json::Read<rows::DailyBonusSet>(R"({"reward_count_3":5})").RewardOf(3).count, 5);
  EXPECT_THROW(stamps.IsTaken(0), std::out_of_range);
}

TEST(Models, OnlyChangedEntriesAreWrittenBack) {
  // The first map is the state before and the second the state after. "a" is equal in both and
  // left out, "b" has a new value, and "c" is new.
  EXPECT_EQ(ChangedEntries({{"a", "1"}, {"b", "2"}}, {{"a", "1"}, {"b", "1"}, {"c", "3"}}),
            (UserData{{"b", "1"}, {"c", "3"}}));
}

// What the record held before the server refused it: each read takes what it can and tells it.
TEST(Models, AStoredNumberThatCannotBeReadIsTakenAsFarAsItCanAndTold) {
  struct Case {
    const char* text;
    std::int64_t asInt64;
    int asInt;
    int asCount;
    // Whether the plain integer reads tell the listener. ReadCount can tell in one more case, when
    // it has to cut a negative number.
    bool told;
  };
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr std::int64_t kMost64 = std::numeric_limits<std::int64_t>::max();
  // Numbers beyond the type stop at its limit instead of wrapping: 1e20 is more than
  // 9223372036854775807, so each read gives its own most. "3.9" is told because its fraction is
  // lost, while the spaces around 7 lose nothing.
  const Case cases[] = {
      {"42", 42, 42, 42, false},
      {" 7 ", 7, 7, 7, false},
      {"abc", 0, 0, 0, true},
      {"", 0, 0, 0, true},
      {"{\"field\":{}}", 0, 0, 0, true},
      {"3.9", 3, 3, 3, true},
      {"1e20", kMost64, kMost, kMostCount, true},
      {"12345678901234567890", kMost64, kMost, kMostCount, true},
      {"-200", -200, -200, 0, false},
      {"-1e30", std::numeric_limits<std::int64_t>::min(), std::numeric_limits<int>::min(), 0, true},
  };
  // The listener captures nothing, so it can reach this list only because the list is static. It
  // is cleared before each group of reads.
  static std::vector<std::string> told;
  const UnreadableListener before =
      ListenForUnreadable([](std::string_view key, std::string_view) { told.emplace_back(key); });
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text);
    const UserData record = {{"coin", each.text}};
    told.clear();
    EXPECT_EQ(ReadInt64(record, "coin"), each.asInt64);
    EXPECT_EQ(ReadInt(record, "coin"), each.asInt);
    // One check covers both reads above, as the list is not cleared between them.
    EXPECT_EQ(told.empty(), !each.told);
    told.clear();
    EXPECT_EQ(ReadCount(record, "coin"), each.asCount);
    // ReadCount has no negatives. For "-200" the integer reads are content, but the count becomes
    // 0, differs from asInt, and so must be told. For "42" both agree and nothing is told.
    EXPECT_EQ(told.empty(), !each.told && each.asCount == each.asInt);
  }
  EXPECT_EQ(ReadCount({}, "coin"), 0);
  told.clear();
  // Here field is an object where a list belongs: the model comes back without rows, and its key
  // is told exactly once.
  EXPECT_TRUE(ReadModel<PlayerTeamModel>({{"team", "{\"field\":{}}"}}).field.empty());
  EXPECT_EQ(told, std::vector<std::string>{"team"});
  // Later tests must not report into this list. A failed EXPECT does not leave the test, so the
  // earlier listener is still put back.
  ListenForUnreadable(before);
}

}  // namespace
