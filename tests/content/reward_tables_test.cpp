// SPDX-License-Identifier: GPL-3.0-or-later
// The table check: missions, collections and gifts.

#include "content/baked_tables.h"
#include "network/models/collection_models.h"
#include "network/models/daily_bonus_models.h"
#include "network/models/gift_models.h"
#include "network/models/mission_models.h"
#include "network/shared/template_text.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace tables {
namespace {

using namespace TemplateText;
using Missions = Rows<rows::Mission>;

// Checks the mission, collection, daily bonus, gift, promotion and tutorial tables for rules that
// span rows or tables. Rows are loaded through Title or Server, and what they pay goes to
// RequirePayable together with the reward types allowed in that place. Mission, collection and
// login rows first pass through PrizeOf, which brings their reward columns into one shape. The
// tests share no state; each loads the tables it needs.
constexpr int kMeteorItem = 5;

template <class Row>
server::Prize PrizeOf(const Row& row) {
  return {row.reward_type, row.reward_id, row.reward_count};
}

std::set<std::string> CounterNames() {
  // The counters' names are the field names of the struct, read from its JSON form, so a field
  // added there becomes a valid counter here without a second list.
  const json::Value counters = json::ToValue(rows::MissionCounters());
  std::set<std::string> names;
  for (const json::Member& counter : counters.AsObject()) names.insert(counter.name);
  return names;
}

// Only the last row may be the one that is won by finishing the others.
void RequireSound(const Missions& missions, bool endsInComplete) {
  RequireUnique(missions, &rows::Mission::ID, "an id");
  for (const auto& mission : missions) {
    RequirePayable(mission.place, PrizeOf(mission), {UNIT, COIN, ITEM, HEART, SEAL, CLEAR_TICKET});
    // Compares addresses, not contents, so only the last element itself matches. This needs the
    // loop to go by reference; a copy would have an address of its own.
    if (endsInComplete && &mission == &missions.back()) {
      Require(mission, mission.mission_detail == MISSION_COMMON_COMPLETE, "must be \"complete\"");
    } else {
      Require(mission, CounterNames().contains(mission.mission_detail), "no such counter");
    }
  }
}

TEST(Tables, MissionsWatchRealCountersAndCanBePaid) {
  const auto beginner = Title<BeginnerMission>();
  // The size includes the closing "complete" row, so BEGINNER_MISSION_COUNT has to count it too.
  Require(beginner.back(), std::ssize(beginner) == BEGINNER_MISSION_COUNT,
          "beginners have exactly five missions and \"complete\"");
  RequireSound(beginner, true);
  RequireSound(Title<WeeklyMission>(), true);
  RequireSound(Title<NormalMission>(), true);
  // Daily missions have no closing row, so their last row must name a counter like the others.
  RequireSound(Title<DailyMission>(), false);
}

TEST(Tables, NormalMissionsClimbEveryCounterInTiers) {
  const auto missions = Title<NormalMission>();
  RequireNumbered(missions, &rows::Mission::ID, "ids");
  std::set<std::string> begun;
  rows::Mission previous;
  for (const auto& mission : missions) {
    // Counter A at 5 and 10, then B at 3, passes. Another A row after B fails, since A is already
    // in begun; so does A at 10 followed by A at 10.
    if (mission.mission_detail == previous.mission_detail) {
      Require(mission, mission.mission_count > previous.mission_count, "tiers must rise");
    } else {
      Require(mission, begun.insert(mission.mission_detail).second, "tiers must be adjacent");
    }
    previous = mission;
  }
  for (const std::string& counter : CounterNames()) {
    // A counter without missions has no row of its own, so the failure is attached to the last
    // one.
    Require(missions.back(), begun.contains(counter), "no mission watches " + counter);
  }
}

TEST(Tables, CollectionsHoldRealUnitsAndPayStones) {
  const auto collections = Title<Collection>();
  RequireNumbered(collections, &rows::CollectionPage::id, "ids");
  for (const auto& page : collections) {
    RequirePayable(page.place, PrizeOf(page), {SEAL});
    for (const std::string& unit : Split(page.unit_ids, ',')) {
      // A part that does not parse is tested as unit 0, while the message keeps the original text.
      Require(page, IsPlayerUnit(TryParseInt(unit).value_or(0)), "there is no unit " + unit);
    }
  }
}

TEST(Tables, ADailyBonusCoversEveryDate) {
  auto sets = Title<DailyBonus>();
  // The sweep below compares each set only with those before it, so it needs them ordered by
  // start.
  std::ranges::sort(sets, {}, &rows::DailyBonusSet::start_date);
  DateTime coveredUntil(2000, 1, 1);
  for (const auto& set : sets) {
    // The one second joins a set that ends at 23:59:59 to one that starts at the next midnight. A
    // start any later leaves a gap.
    Require(set, set.start_date <= coveredUntil.AddSeconds(1), "no set covers the days before");
    // Keeps the furthest end so far, so a short set lying inside a longer one does not pull the
    // coverage back.
    coveredUntil = std::max(coveredUntil, set.end_date);
    for (int day = 1; day <= MAX_DAY; ++day) {
      const auto [type, id, count] = set.RewardOf(day);
      RequirePayable(set.place, {type, id, count}, {UNIT, COIN, ITEM, HEART, SEAL});
    }
  }
  // Judges the joined span, from the earliest start to the latest end, not the last set alone.
  RequireOpenEnded(sets.back().place, sets.front().start_date.ToString(), coveredUntil.ToString());
}

TEST(Tables, GiftsAndBonusesCanBePaid) {
  const auto logins = Title<TitleDataLoginEventModel>();
  RequireUnique(logins, &TitleDataLoginEventModel::Field::event_key, "a key");
  for (const auto& login : logins) {
    RequirePayable(login.place, PrizeOf(login), {UNIT, COIN, ITEM, HEART, SEAL});
  }
  for (const auto& bonus : Server<server::ClearBonus>()) {
    RequirePayable(bonus.place, bonus, {UNIT, COIN, ITEM});
    Require(bonus, bonus.weight > 0, "needs a weight");
  }
}

TEST(Tables, PromotionCodesCanBeEnteredAndOneStartsThePass) {
  const auto codes = Server<server::PromotionCode>();
  RequireUnique(codes, &server::PromotionCode::code, "a code");
  Require(codes.back(), FindRow(codes, &server::PromotionCode::starts_monthly_pass, true),
          "no code starts the monthly pass");
  for (const auto& code : codes) {
    Require(code, !code.code.empty() && !Contains(code.code, "-"), "the game drops every '-'");
    RequireOpenEnded(code.place, code.start_date, code.end_date);
    for (const auto& prize : code.rewards) {
      RequirePayable(code.place, prize, {UNIT, COIN, ITEM, HEART, RAID_HEART, SEAL, CLEAR_TICKET});
    }
  }
}

TEST(Tables, TheTutorialPaysWhatItsLessonsUse) {
  const auto rewards = Server<server::TutorialReward>();
  // Each pair is a tutorial step and the one reward type that it may pay.
  const std::pair<int, std::string_view> lessons[] = {{21, UNIT}, {35, ITEM}, {36, ITEM},
                                                      {54, COIN}, {75, SEAL}, {85, SEAL}};
  for (const auto& [step, type] : lessons) {
    const auto* reward = FindRow(rewards, &server::TutorialReward::step, step);
    ASSERT_TRUE(reward) << "content/tables/rewards/tutorial.csv lacks step " << step;
    RequirePayable(reward->place, *reward, {type});
    // Binds only the item steps, 35 and 36; for the other types the first half is already true.
    Require(*reward,
            type != ITEM || (reward->reward_id == kMeteorItem && reward->reward_count == 1),
            "the item lesson uses exactly one meteor");
  }
}

}  // namespace
}  // namespace tables
