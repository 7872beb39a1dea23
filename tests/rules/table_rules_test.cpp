// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/player/user_info_manager.h"
#include "network/records/account_records.h"
#include "network/records/gashapon_records.h"
#include "network/records/growth_records.h"
#include "network/records/master_records.h"
#include "network/records/news_records.h"
#include "network/records/shop_records.h"
#include "network/records/stage_records.h"
#include "network/records/team_records.h"
#include "rules/content/asset_bundle_function.h"
#include "rules/content/event_function.h"
#include "rules/content/gashapon_function.h"
#include "rules/content/item_function.h"
#include "rules/content/push_message_function.h"
#include "rules/content/stage_function.h"
#include "rules/content/system_function.h"
#include "rules/content/unit_function.h"
#include "rules/rule_test.h"

using testing::HasSubstr;

// Checks the rules that hand out the game's tables: their codes when a read fails, the rows they
// choose, and the names and order of the keys they write. A test swaps in a small table with
// SetTable or RemoveTitleData and then asks the rule, either for typed fields through Ask or for
// the exact text through Rows. ExpectTable does the common check of one good and one failed read.
// As the fixture builds on RuleTest, a registered player exists before each test.
class RulesTables : public RuleTest {
 protected:
  // The rule has rows to give from the game's own tables, and this code when it cannot read them.
  template <class Response, class Request>
  void ExpectTable(Rule<Request> rule, int failure, std::string_view read = "read_title_data") {
    // Names the request in a failure message, since one test runs this check for many rules.
    SCOPED_TRACE(RequestStem(typeid(Request)));
    const auto answer = Ask<Response>(rule);
    EXPECT_EQ(answer.result, 0);
    EXPECT_FALSE(answer.field.empty());
    // Set only after the good answer, or that first read would use it up. The second run must make
    // the named call again for the failure to reach it, so an answer kept from the first run would
    // show up here.
    FailNext(read);
    EXPECT_EQ(Code(rule), failure);
  }
};

TEST_F(RulesTables, EveryTableIsHandedOutOrAnswersItsCode) {
  // The failure code depends on the group of rules: 101 for player, unit, stage, event and
  // gashapon rules, 100 for item and system rules, and 12 for asset bundles.
  ExpectTable<APIRequestFaqRes>(PlayerFunction::request_faq, 101);
  ExpectTable<APIPlayerExpAllRes>(PlayerFunction::player_exp_all, 101);
  ExpectTable<APIUpgradeAllRes>(PlayerFunction::upgrade_all, 101);
  ExpectTable<APIPlayerUpgradePriceAllRes>(PlayerFunction::upgrade_price_all, 101);
  ExpectTable<APICompositionRareExpAllRes>(PlayerFunction::composition_rare_exp_all, 101);
  ExpectTable<APICompositionScPercentAllRes>(PlayerFunction::composition_sc_percent_all, 101);
  // This list comes from the player's own record, so the failure has to be put on another call
  // than the default one.
  ExpectTable<APIPlayerItemAllRes>(PlayerFunction::player_item_all, 101, "read_user_data");
  ExpectTable<APIUnitAllRes>(UnitFunction::unit_all, 101);
  ExpectTable<APIUnitExpAllRes>(UnitFunction::unit_exp_all, 101);
  ExpectTable<APIUnitLeaderSkillAllRes>(UnitFunction::unit_leader_skill_all, 101);
  ExpectTable<APIUnitGrowTypeValueAllRes>(UnitFunction::unit_grow_type_value_all, 101);
  ExpectTable<APIUnitSellPriceAllRes>(UnitFunction::unit_sell_price_all, 101);
  ExpectTable<APIStageStateAllRes>(StageFunction::stage_state_all, 101);
  ExpectTable<APITreasureAllRes>(StageFunction::treasure_all, 101);
  ExpectTable<APITeasureFindPositionRes>(StageFunction::treasure_find_position, 101);
  ExpectTable<APIScCommValuseRes>(EventFunction::sc_comm_value, 101);
  ExpectTable<APIGashaponRarityProbabilityRes>(GashaponFunction::gashapon_rarity_probability, 101);
  ExpectTable<APIItemAllRes>(ItemFunction::item_all, 100);
  // The three price lists are read from the catalog and not from title data.
  ExpectTable<APICoinPriceAllRes>(ItemFunction::coin_price_all, 100, "read_catalog");
  ExpectTable<APIHeartPriceAllRes>(ItemFunction::heart_price_all, 100, "read_catalog");
  ExpectTable<APIBoosterAllRes>(ItemFunction::booster_all, 100, "read_catalog");
  ExpectTable<APITipAllRes>(SystemFunction::tip_all, 100);
  ExpectTable<APIServerTimeRes>(SystemFunction::server_time, 100, "read_server_time");
  ExpectTable<APIAssetbundleAllRes>(AssetBundleFunction::assetbundle_all, 12);
}

TEST_F(RulesTables, AMissingOrBrokenTableReadsAsALostConnection) {
  RemoveTitleData("unit");
  EXPECT_EQ(Code(UnitFunction::unit_all), 12);
  RemoveTitleData("asset_bundle_android");
  EXPECT_EQ(Code(AssetBundleFunction::assetbundle_all), 12);
  // The text breaks off after the colon, so it is not valid JSON.
  SetTable("faq", "{'fields':");
  EXPECT_EQ(Code(PlayerFunction::request_faq), 12);
  // Valid JSON this time, but with dates that cannot be parsed; the code is the same.
  SetTable("notice_banner", "{'field':[{'start_date':'soon','end_date':'later'}]}");
  EXPECT_EQ(Code(EventFunction::notice_all), 12);

  // This table may be missing: the tips are still handed out, with an empty list in its place.
  RemoveTitleData("tips2");
  EXPECT_THAT(Rows(SystemFunction::tip_all), HasSubstr("'tip2':[]"));
}

TEST_F(RulesTables, RowsAreChosenAndRenamed) {
  // The answer's stage_id is taken from the row's id, 12, and not from its own stage_id, 4.
  SetTable("stage", "{'fields':[{'id':12,'stage_id':4}]}");
  EXPECT_EQ(Ask<APIStageStateAllRes>(StageFunction::stage_state_all).field.at(0).stage_id, 12);

  // Unit 3 is asked for twice but given once, and unit 1 comes first although it was asked for
  // second.
  const auto units = Ask<APIUnitRes>(UnitFunction::unit, {{}, {3, 1, 3}}).field;
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0].unit_id, 1);

  // Only the Android row is handed out, and its platform key is left out of the answer.
  SetTable("asset_bundle_android", R"({'field':[{'platform':'ios','path':'a'},
      {'platform':'Android','path':'b','version':2,'filesize':5}]})");
  EXPECT_EQ(Rows(AssetBundleFunction::assetbundle_all), "[{'version':2,'path':'b','filesize':5}]");
}

TEST_F(RulesTables, OnlyWhatIsRunningIsListed) {
  // The windows meet without overlapping around the test's clock: row 7 has just ended, row 8 is
  // running and row 9 starts when row 8 ends. Exactly one row may therefore be listed.
  const std::string dated = R"({'field':[
      {'id':7,'start_date':'2026-04-01 00:00:00','end_date':'2026-04-15 02:59:59'},
      {'id':8,'start_date':'2026-04-15 03:00:00','end_date':'2026-04-15 03:10:00'},
      {'id':9,'start_date':'2026-04-15 03:10:00','end_date':'2026-05-01 00:00:00'}]})";
  SetTable("notice_banner", dated);
  SetTable("event", dated);
  // The answer carries 2, the row's place in the table, and not its stored id 8. Fields that the
  // table lacks are written as empty texts.
  EXPECT_EQ(Rows(EventFunction::notice_all), "[{'id':2,'image_url':'','content_url':''}]");
  const auto events = Ask<APIEventAllRes>(EventFunction::event_all).field;
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].end_date, DateTime(2026, 4, 15, 3, 10));

  // The first ends at the very second the second one starts, and only the second counts as open.
  SetTable("gashapon", R"({'field':[
      {'id':1,'name':'over','start_at':'2026-04-01 00:00:00','end_at':'2026-04-15 03:00:00'},
      {'id':2,'name':'open','order':4,'start_at':'2026-04-15 03:00:00','end_at':'2026-05-01 00:00:00'}]})");
  // A probability row refers to its gashapon by number. Row 5 belongs to the one that is over and
  // is dropped; row 6 belongs to number 2 and takes over its name, open, and its order, 4.
  SetTable("gashapon_probability", R"({'field':[{'id':5,'gashapon':1},
      {'id':6,'gashapon':2,'unit_id':3,'probability':40}]})");
  EXPECT_EQ(Rows(GashaponFunction::gashapon_probability_all),
            "[{'ID':6,'gashapon':'open','unit_id':3,'probability':40,'order':4}]");
  // The same joining by number holds for the rarity table.
  SetTable("gashapon_rarity_probability",
           R"({'field':[{'id':7,'gashapon':2,'rarity':5,'probability':300,'group':2}]})");
  EXPECT_EQ(Rows(GashaponFunction::gashapon_rarity_probability),
            "[{'ID':7,'gashapon':'open','rarity':5,'probability':300,'group':2,'order':4}]");
}

// The keys of the first row of an answer written as plain text, in their order.
std::vector<std::string> FirstRowKeys(const std::string& rows) {
  std::vector<std::string> keys;
  // Counts open brackets: the outer list is depth 1 and a row's own keys are at depth 2, so keys
  // of nested objects are passed over.
  int depth = 0;
  bool inText = false;
  std::string text;
  for (std::size_t at = 0; at < rows.size(); ++at) {
    const char c = rows[at];
    // Inside a text, brackets are plain characters and must not change the depth. An apostrophe
    // within a value would end the text early.
    if (inText) {
      if (c == '\'') {
        inText = false;
        // A text is a key only if a colon follows: [{'id':1,'tag':'x'}] gives id and tag, but not
        // x.
        if (depth == 2 && at + 1 < rows.size() && rows[at + 1] == ':') keys.push_back(text);
      } else {
        text += c;
      }
    } else if (c == '\'') {
      inText = true;
      text.clear();
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      // The brace that brings the depth back from 2 to 1 closes the first row, and later rows are
      // not read. An empty list or a bare error code gives no keys.
      if (--depth == 1 && c == '}') break;
    }
  }
  return keys;
}

// Each list writes its keys in the order that its readers are given them.
TEST_F(RulesTables, EachListWritesItsKeysInItsReadersOrder) {
  using Keys = std::vector<std::string>;
  const std::pair<std::string, Keys> answers[] = {
      {Rows(SystemFunction::server_time), {"day", "month", "year", "hour", "minute", "second"}},
      {Rows(StageFunction::stage_state_all),
       {"difficulty", "stage_id", "state", "place_name", "playerlevel"}},
      {Rows(ItemFunction::coin_price_all), {"id", "seal", "coin", "extra_coin"}},
      {Rows(ItemFunction::heart_price_all), {"id", "seal", "heart", "extra_heart"}},
      {Rows(ItemFunction::booster_all), {"id", "category", "time_second", "seal"}},
      {Rows(PlayerFunction::player_treasure_all), {"small_treasure", "count"}},
      {Rows(PlayerFunction::player_upgrade_level_all), {"type", "level"}},
      {Rows(PlayerFunction::upgrade_all),
       {"level", "sigen_speed", "sigen_min", "sigen_max", "tower_hp", "missile_pw"}},
      {Rows(PlayerFunction::upgrade_price_all), {"level", "cost"}},
      {Rows(PlayerFunction::composition_rare_exp_all), {"rare", "exp"}},
  };
  // Vectors are compared, so the right keys in another order fail as well.
  for (const auto& [rows, keys] : answers) EXPECT_EQ(FirstRowKeys(rows), keys) << rows;

  const Keys common = FirstRowKeys(Rows(EventFunction::sc_comm_value));
  // ASSERT, because the iterator steps below need at least six keys.
  ASSERT_EQ(common.size(), 33u);
  EXPECT_EQ(Keys(common.begin(), common.begin() + 6),
            (Keys{"mail_storage_day", "clear_ticket_normal_count", "new_team_price",
                  "min_pvp_level", "max_friend_count", "last_stage"}));
  EXPECT_EQ(Keys(common.end() - 3, common.end()),
            (Keys{"base_url", "base_sas", "browser_version"}));
}

TEST_F(RulesTables, AnEventOpensOneStepBeyondThoseCleared) {
  // Both events are within their dates, so only is_show keeps event 1 out of the list.
  SetTable("event_stage", R"({'field':[
      {'event_id':1,'is_show':0,'start_date':'2026-04-01 00:00:00','end_date':'2026-05-01 00:00:00'},
      {'event_id':2,'is_show':1,'start_date':'2026-04-01 00:00:00','end_date':'2026-05-01 00:00:00'}]})");
  SetTable("event_stage_step", R"({'field':[{'event_id':1,'step_id':1},{'event_id':2,'step_id':1},
      {'event_id':2,'step_id':2},{'event_id':2,'step_id':3}]})");
  const auto openSteps = [this] {
    return Ask<APIEventStageDetailRes>(StageFunction::event_stage_detail, {{}, 2})
        .field.at(0)
        .step_info.size();
  };
  EXPECT_EQ(Ask<APIEventStageAllRes>(StageFunction::event_stage_all).field.size(), 1u);
  EXPECT_EQ(Code(StageFunction::event_stage_detail, {{}, 1}), 100);
  // With nothing cleared just the first of the three steps is open. Asking also stores a starting
  // row with step 0 for the event.
  EXPECT_EQ(openSteps(), 1u);
  EXPECT_EQ(Get("event_stage_step_clear"),
            "{'field':[{'event_id':2,'step_id':0,'clear_count':0}]}");

  // Step 1 of event 2 is cleared, so steps 1 and 2 are open. The row of event 1, with its step 5,
  // must not count towards event 2.
  Set({{"event_stage_step_clear",
        "{'field':[{'event_id':2,'step_id':1},{'event_id':1,'step_id':5}]}"}});
  EXPECT_EQ(openSteps(), 2u);
  EXPECT_EQ(UserInfoManager::Instance().currentEventStep, 1);
}

TEST_F(RulesTables, VersionsCompareByNumberedParts) {
  // Each case holds the current version, the master version, the number of parts to compare and
  // the result; 0 parts means no limit. Parts compare as numbers, so 1.10 is above 1.9, and a
  // version with fewer parts is below a longer one that starts the same. With a limit of two,
  // 1.2.9 equals 1.2.0 because the 9 is not looked at.
  const std::tuple<const char*, const char*, int, int> cases[] = {
      {"1.10", "1.9", 0, 1},  {"1.9.9", "2.0", 0, -1}, {"1.0", "1.0.0", 0, -1},
      {"1.0.0", "1.0", 0, 1}, {"1.x", "1.0", 0, 0},    {"1.2.9", "1.2.0", 2, 0},
      {"1.2.9", "1.2", 2, -1}};
  for (const auto& [current, master, parts, expected] : cases) {
    EXPECT_EQ(SystemFunction::CompareVersionString(current, master, parts), expected) << current;
  }
  // The ios row comes first with a higher version, so a rule that ignored the platform would call
  // 1.2 outdated.
  SetTable("version_master", R"({'field':[{'platform':'ios','version':'9'},
      {'platform':'android','version':'1.2'}]})");
  EXPECT_EQ(Rows(SystemFunction::destination, {{}, "1.2"}), "[{'isLatestVersion':true}]");
  EXPECT_EQ(Rows(SystemFunction::destination, {{}, "1.1"}), "[{'isLatestVersion':false}]");
}

TEST_F(RulesTables, PushRegistrationNeverFails) {
  EXPECT_EQ(Rows(PlayerFunction::gcm_project_number), "[{'project_number':'100000000001'}]");
  EXPECT_EQ(Code(PushMessageFunction::gcm_id_regist, {{}, "first"}), 0);
  // The lost write is not reported: the code stays 0, and only the stored token, still the first
  // one, shows it.
  FailNext("write_user_data");
  EXPECT_EQ(Code(PushMessageFunction::gcm_id_regist, {{}, "second"}), 0);
  EXPECT_EQ(Get("push_token"), "first");
}
