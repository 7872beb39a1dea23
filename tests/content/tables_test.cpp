// SPDX-License-Identifier: GPL-3.0-or-later
// The table check: that every table is there, and the rules of the settings and texts. The other
// subjects are in the files beside this one.

#include "content/baked_tables.h"
#include "network/models/collection_models.h"
#include "network/models/daily_bonus_models.h"
#include "network/models/gashapon_models.h"
#include "network/models/gift_models.h"
#include "network/models/growth_models.h"
#include "network/models/mission_models.h"
#include "network/models/news_models.h"
#include "network/models/shop_models.h"
#include "network/models/stage_models.h"
#include "network/models/system_models.h"
#include "network/models/unit_models.h"
#include "network/shared/template_text.h"
#include "platform/text/strings.h"

namespace tables {
namespace {

using namespace TemplateText;

// Checks that the title tables are read completely by their models, then the rules of the
// settings, notices, messages and news. ExpectReadWhole compares the raw JSON of a table with what
// its model kept, while the later tests work on the typed rows. Several of them compare a table
// with something outside it: constants in the code, the server address below, or the rows of
// another table. Each test loads its own tables, so their order does not matter.
constexpr std::string_view kOwnServer = "http://lantern-lane.invalid/";

// The reader skips what it does not know, so a misspelt column would silently read as 0.
template <class Model>
void ExpectReadWhole(const std::string& key = Model::kKey) {
  // The same lines run for many models, so a failure needs the key to show which table it is
  // about.
  SCOPED_TRACE(key);
  const json::Value baked = ReadTable("title/" + key);
  // A round trip through the model: a column that it does not know is lost here, and is then
  // missing when the raw columns are looked up.
  const json::Value understood = json::ToValue(json::FromValue<Model>(baked));
  // The model's first member holds the rows, and its name finds the same list in the raw table.
  const json::Member& list = understood.AsObject().at(0);
  // Stops here on an empty list, since front() below needs a row.
  ASSERT_FALSE(list.value.AsArray().empty()) << "needs rows under \"" << list.name << '"';
  // Only the first row is compared, so it has to stand for the columns of the whole table.
  for (const json::Member& column : baked.At(list.name).AsArray().front().AsObject()) {
    EXPECT_TRUE(list.value.AsArray().front().Find(column.name)) << column.name << " is not read";
  }
}

// Runs the check once for each model under its own kKey. An ASSERT that fails leaves only that one
// call, so the remaining models are still checked.
template <class... Models>
void ExpectAllReadWhole() {
  (ExpectReadWhole<Models>(), ...);
}

TEST(Tables, EveryTitleTableReadsWholeThroughItsModel) {
  ExpectAllReadWhole<UnitModel, UnitSellPriceModel, UnitExpModel, UnitGrowTypeValueModel,
                     UnitLeaderSkillModel, CompositionRareExp, CompositionUnitScPercent, Upgrade>();
  ExpectAllReadWhole<StageModel, BigTreasure, SmallTreasure, StageTreasure, EventStage,
                     EventStageStep, EventAll>();
  ExpectAllReadWhole<ItemAll, Gashapon, GashaponRarityProbabilityModel, GashaponProbability>();
  ExpectAllReadWhole<Collection, BeginnerMission, NormalMission, DailyMission, WeeklyMission,
                     DailyBonus, TitleDataLoginEventModel>();
  ExpectAllReadWhole<TitleDataMessageModel, TitleDataNoticeBanner, ScCommValueModel,
                     VersionMasterModel, TitleFaqModel, TitleDataNPCList, AssetBundleModel>();
  // These calls name their key. TipModel is read from two tables, which a single default key could
  // not cover.
  ExpectReadWhole<TitleDataExpMaster>(TitleKey::kPlayerExp);
  ExpectReadWhole<TipModel>(TitleKey::kTips1);
  ExpectReadWhole<TipModel>(TitleKey::kTips2);
}

TEST(Tables, NoForbiddenWordIsEmpty) {
  const std::string table = std::string("title/") + TitleKey::kNgWord;
  const auto words = json::FromValue<std::vector<std::string>>(ReadTable(table));
  for (const auto& word : Place(table, words)) {
    Require(word, !word.empty(), "an empty word would forbid every nickname");
  }
}

TEST(Tables, CommonValuesAgreeWithTheRules) {
  const auto common = Title<ScCommValueModel>().front();
  // Each entry sets a value from the table beside the constant that the code uses for the same
  // rule. Changing one without the other fails here: a new NEW_TEAM_PRICE also needs a new
  // new_team_price.
  const std::tuple<const char*, int, int> fixed[] = {
      {"new_team_price", common.new_team_price, NEW_TEAM_PRICE},
      {"gift_storage_day", common.gift_storage_day, GIFT::DEFAULT_ARCHIVE_DATE},
      {"mail_storage_day", common.mail_storage_day, GIFT::MAIL_ARCHIVE_DATE},
      {"stage_continue_seal", common.stage_continue_seal, STAGE::CONTINUE_SEAL},
      {"clear_ticket_normal_count", common.clear_ticket_normal_count, CONSUME_CLEAR_TICKET[EASY]},
      {"clear_ticket_hard_count", common.clear_ticket_hard_count, CONSUME_CLEAR_TICKET[HARD]},
      {"clear_ticket_veryhard_count", common.clear_ticket_veryhard_count,
       CONSUME_CLEAR_TICKET[VERY_HARD]},
      {"max_limit_clear_ticket_count", common.max_limit_clear_ticket_count,
       GAME_VALUE::MAX_CLEAR_TICKET},
      {"max_unit_count", common.max_unit_count, MAX_UNIT_COUNT},
      {"max_friend_count", common.max_friend_count, MAX_FRIEND_COUNT},
      {"min_pvp_level", common.min_pvp_level, REQUIRE_LEVEL::PVP},
  };
  for (const auto& [name, value, expected] : fixed) {
    Require(common, value == expected, std::string(name) + " must be " + std::to_string(expected));
  }
  // One test of the smallest covers them all, since a single zero or negative time brings the
  // minimum to 0 or below. A cool time added to the model is covered only once it is listed here,
  // and std::min needs the listed fields to share one type.
  const float shortest = std::min(
      {common.video_cool_down, common.normalgacha_video_cool_time,
       common.premiumgacha_video_cool_time, common.battlecontinue_video_cool_time,
       common.booster_video_cool_time, common.coin_video_cool_time, common.seal_video_cool_time,
       common.heart_video_cool_time, common.raidheart_video_cool_time});
  Require(common, shortest > 0, "every video needs a cool time");
  // An exact comparison, so the closing slash has to be there as well.
  Require(common, common.base_url == kOwnServer, "base_url must be the game's own server");
}

TEST(Tables, TheVersionCheckHasItsRow) {
  const auto versions = Title<VersionMasterModel>();
  // Only the android row is required; rows for other platforms are neither needed nor refused. The
  // failure is attached to the first row, as the missing one has no place.
  Require(versions.front(), FindRow(versions, &rows::Version::platform, "android"),
          "there is no version for android");
}

TEST(Tables, NoticesTakeTheirPicturesFromOurServer) {
  for (const auto& notice : Title<TitleDataNoticeBanner>()) {
    // The slash that ends kOwnServer matters in this prefix test: without it, a longer host name
    // with the same beginning would pass too.
    Require(notice, notice.image_url.starts_with(kOwnServer),
            "loading would stop at " + notice.image_url);
    RequireOpenEnded(notice.place, notice.start_date, notice.end_date);
  }
}

TEST(Tables, GiftsFindTheirMessages) {
  const auto messages = Title<TitleDataMessageModel>();
  // One pointer to the key column serves the uniqueness check and both lookups.
  const auto key = &TitleDataMessageModel::Field::msg_key;
  RequireUnique(messages, key, "a key");
  for (const std::string needed : {MSG_DAILY_BONUS, MSG_RAID_REWARD, MSG_LEVELUP_REWARD}) {
    // These keys come from constants, not from a row, so a failure is attached to the last
    // message.
    Require(messages.back(), FindRow(messages, key, needed), needed + " is missing");
  }
  for (const auto& event : Title<TitleDataLoginEventModel>()) {
    Require(event, FindRow(messages, key, event.msg_key), "its message is missing");
  }
}

TEST(Tables, TheNewsPrintsEveryCodeThatIsNoPrize) {
  const auto news = Server<rows::News>(server::kNewsTable);
  RequireUnique(news, &rows::News::code, "a code");
  std::string printed;
  for (const auto& item : news) {
    RequireOpenEnded(item.place, item.start_at, item.end_at);
    // The texts are joined so that a code may stand in any of the news items.
    printed += item.desc;
  }
  const auto events = Title<EventStage>();
  for (const auto& code : Server<server::PromotionCode>()) {
    // A code with event_id 0 belongs to no event and must appear in the news. Any other is not
    // looked for there, but its event must have a row in EventStage.
    if (code.event_id == 0) {
      Require(code, Contains(printed, code.code), "the news does not print this code");
    } else {
      Require(code, FindRow(events, &rows::EventStageEntry::event_id, code.event_id),
              "its event does not exist");
    }
  }
}

}  // namespace
}  // namespace tables
