// SPDX-License-Identifier: GPL-3.0-or-later
// The table check: stages, treasures, events, raids and the other battles.

#include "content/baked_tables.h"
#include "network/models/news_models.h"
#include "network/models/stage_models.h"
#include "network/models/system_models.h"
#include "network/models/unit_models.h"
#include "network/shared/template_text.h"
#include "platform/text/strings.h"
#include "server/functions/battles/event_seasons.h"

namespace tables {
namespace {

using namespace TemplateText;

// Checks that the baked battle tables can be played: stages, treasures, events, raids, and the
// endless and friend battles. Each test loads its tables through Title or Server, which throw on
// an empty table, and then reports broken rows one by one without stopping. Battle descriptions
// pass through CheckedWaves, which checks the tower and the waves and returns the waves for
// further rules. Might gives a common measure of strength to the tests that compare units.
constexpr int kStagesPerArea = 5;
constexpr int kBossState = 2;
constexpr int kEnemyTowerId = 110001;

// The part of a battle's description that the rules below are about.
struct Wave {
  // Zero fails the rules in CheckedWaves, so a number left at its default is reported.
  int idEnemy_ = 0;
  int level_ = 0;
  int spawnAmount_ = 0;
  int spawnRepeat_ = 0;
};
// The reader finds fields through this list, so a new member must be added here as well.
BOOST_DESCRIBE_STRUCT(Wave, (), (idEnemy_, level_, spawnAmount_, spawnRepeat_))

struct Battle {
  // Optional, to tell a missing list from an empty one; a friend battle needs the empty one.
  std::optional<std::vector<Wave>> enemiesSpawnInfo;
  int enemyTowerMaxHP_ = 0;
  int enemyTowerUnitID_ = 0;
};
BOOST_DESCRIBE_STRUCT(Battle, (), (enemiesSpawnInfo, enemyTowerMaxHP_, enemyTowerUnitID_))

template <class Row>
std::vector<Wave> CheckedWaves(const Placed<Row>& row, const std::string& description) {
  const auto battle = json::Read<Battle>(description);
  Require(row, battle.enemiesSpawnInfo.has_value(), "needs a list of waves");
  Require(row, battle.enemyTowerMaxHP_ > 0, "the tower needs hit points");
  Require(row, battle.enemyTowerUnitID_ == kEnemyTowerId, "no such tower");
  // A missing list has been reported above and goes on as an empty one.
  const auto waves = battle.enemiesSpawnInfo.value_or(std::vector<Wave>());
  for (const Wave& wave : waves) {
    const std::string enemy = "in its waves, enemy " + std::to_string(wave.idEnemy_);
    // The lookup cannot fail, as the wave itself is in the list. Comparing with the first wave of
    // the same enemy keeps one level for it: of levels 3, 3 and 5, the third is reported.
    const Wave& first = *FindRow(waves, &Wave::idEnemy_, wave.idEnemy_);
    Require(row, IsEnemy(wave.idEnemy_), enemy + " does not exist");
    Require(row, wave.level_ > 0 && wave.level_ == first.level_, enemy + " needs one level");
    Require(row, wave.spawnAmount_ > 0 && wave.spawnRepeat_ > 0, enemy + " never comes");
  }
  return waves;
}

// Attack times hit points, which decides a fight of one against one.
double Might(int unitId, int level) {
  static const auto units = Title<UnitModel>();
  static const auto growth = Title<UnitGrowTypeValueModel>();
  const auto* unit = FindRow(units, &UnitInfo::unit_id, unitId);
  // An unknown unit counts as having no strength.
  if (!unit) return 0;
  // A double, so that level 1 of 50 gives 0.02 and not an integer 0.
  const double topLevel = unit->max_level + MAX_SC_COUNT * SPECIAL_COMPOSITION_LEVEL;
  const auto* curve = FindRow(growth, &rows::GrowType::grow_type, unit->grow_type);
  // Without a curve the exponent is 0 and the factor 1, which means full strength at any level.
  const double grown = std::pow(level / topLevel, curve ? curve->grow_value : 0);
  // Growth applies to both values. With an exponent of 1, half the top level gives a quarter of
  // the full product.
  return unit->attack_power * grown * unit->hp * grown;
}

bool HasStage(const Rows<rows::Stage>& stages, int id, int difficulty) {
  return std::ranges::any_of(
      stages, [&](const auto& stage) { return stage.id == id && stage.difficulty == difficulty; });
}

template <class Drop>
void RequireDroppable(const Rows<Drop>& drops) {
  for (const auto& drop : drops) {
    RequirePayable(drop.place, drop, {UNIT, ITEM, COIN});
    Require(drop, Within(drop.rate, 1, server::kCertainRate), "the chance is out of range");
  }
}

TEST(Tables, StagesFillTheMapInEveryDifficulty) {
  // Copied out of the row list, which is gone after this statement.
  const auto common = Title<ScCommValueModel>().front();
  const auto stages = Title<StageModel>();
  Require(stages.back(), common.last_stage == kStagesPerArea * common.last_map_area,
          "the last area needs five stages");
  // An id comes back in each difficulty, so only the pair must be unique.
  RequireUnique(
      stages, [](const auto& stage) { return std::pair(stage.id, stage.difficulty); }, "a stage");
  for (int id = 1; id <= common.last_stage; ++id) {
    for (const int difficulty : TAGE_DIFFICULTY) {
      // A missing stage has no source line of its own, so the last row lends its place.
      Require(stages.back(), HasStage(stages, id, difficulty),
              "stage " + std::to_string(id) + " is missing");
    }
  }
  for (const auto& stage : stages) {
    CheckedWaves(stage, stage.stage_json);
    // Works both ways: stage 5 must be a boss stage, and stage 4 must not be one.
    Require(stage, (stage.state == kBossState) == (stage.id % kStagesPerArea == 0),
            "the boss is the fifth stage of an area");
  }
  RequireDroppable(Server<server::StageDrop>());
}

TEST(Tables, TheStarterAloneOutclassesTheFirstStage) {
  const auto first = Title<StageModel>().front();
  const double starter = Might(GAME_START_GET_UNIT_ID_1, 1);
  for (const Wave& wave : CheckedWaves(first, first.stage_json)) {
    // With a starter of 100, an enemy of 24 passes and one of 25 does not. An enemy may repeat,
    // but just one may come at a time.
    Require(first, wave.spawnAmount_ == 1 && Might(wave.idEnemy_, wave.level_) * 4 < starter,
            "the first stage needs weak enemies that come alone");
  }
}

TEST(Tables, EveryTreasureCanBeCompleted) {
  const auto sets = Title<BigTreasure>();
  const auto pieces = Title<SmallTreasure>();
  const auto drops = Title<StageTreasure>();
  const auto stages = Title<StageModel>();
  const int areas = Title<ScCommValueModel>().front().last_map_area;
  RequireUnique(
      sets, [](const auto& set) { return std::pair(set.area, set.difficulty); }, "an area");
  Require(sets.back(), sets.size() == areas * TAGE_DIFFICULTY.size(),
          "every area needs a treasure");
  for (const auto& set : sets) {
    // Areas count from 0 here, so ten areas run from 0 to 9.
    Require(set, Within(set.area, 0, areas - 1), "no such area");
    Require(set, Contains(set.desc, "{0}"), "the text of its effect needs {0}");
    for (const int piece : set.Pieces()) {
      const auto* drop = FindRow(drops, &rows::TreasureDrop::treasure_id, piece);
      Require(set, FindRow(pieces, &rows::TreasurePiece::id, piece), "a piece is not listed");
      // The drop is tested for null before its fields are read. Its stage must exist in that very
      // difficulty, and its chance is measured against its own max_rate.
      Require(set,
              drop && HasStage(stages, drop->stage_id, drop->difficulty) &&
                  Within(drop->rate, 1, drop->max_rate),
              "a piece never drops");
    }
  }
}

TEST(Tables, EventsOpenStepByStep) {
  const auto events = Title<EventStage>();
  RequireUnique(events, &rows::EventStageEntry::event_id, "an id");
  const auto seasons = Server<server::EventSeason>();
  for (const auto& event : events) {
    Require(event, FindRow(seasons, &server::EventSeason::event_id, event.event_id),
            "has no days of the year");
    // Read again for each event, because the next line removes the steps of the others.
    auto steps = Title<EventStageStep>();
    std::erase_if(steps, [&](const auto& step) { return step.event_id != event.event_id; });
    // The numbering check below passes on an empty list, so this needs a rule of its own.
    Require(event, !steps.empty(), "has no steps");
    RequireNumbered(steps, &rows::EventStep::step_id, "steps");
    for (const auto& step : steps) CheckedWaves(step, step.battle_json.AsString());
  }
  RequireDroppable(Server<server::EventDrop>());
  for (const auto& bonus : Title<EventAll>()) {
    Require(bonus, bonus.id == STAGE_TREASURE || bonus.id == COMPOSITION_UNIT_EXP,
            "only the bonuses 4 and 21 have an effect");
    RequireOpenEnded(bonus.place, bonus.start_date.ToString(), bonus.end_date.ToString());
  }
}

// The events take turns around the year: each one opens on the day that the one before has closed,
// so that the list is never empty, and no two run at once.
TEST(Tables, TheEventsFollowOneAnotherAroundTheYear) {
  auto seasons = Server<server::EventSeason>();
  // The check of neighbours below relies on the order of the opening days, not on that of the
  // table.
  std::ranges::sort(seasons, {}, &server::EventSeason::opens);
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    const auto& season = seasons[i];
    Require(season, season.opens != season.closes, "opens and closes on the same day");
    // The remainder leads from the last event back to the first and so closes the year. A lone
    // event would be its own neighbour and could not meet both this rule and the one above.
    Require(season, season.closes == seasons[(i + 1) % seasons.size()].opens,
            "must close on the day that the next event opens");
    Require(season, season.zone_minutes == seasons.front().zone_minutes,
            "counts its days in a zone of its own");
  }
}

TEST(Tables, ARaidHasOneBossAndPrizes) {
  const auto raids = Server<server::RaidKind>();
  RequireUnique(raids, &server::RaidKind::raid_id, "an id");
  RequireUnique(raids, &server::RaidKind::level, "a level");
  Require(raids.front(),
          raids.front().min_player_level == Title<ScCommValueModel>().front().min_raid_level,
          "the first raid must open at min_raid_level");
  int previousLevel = 0;
  for (const auto& raid : raids) {
    int bosses = 0;
    for (const Wave& wave : CheckedWaves(raid, raid.battle_json)) {
      // Amount times repeats is the number that comes in the end: one boss sent twice counts as 2.
      if (wave.idEnemy_ == raid.boss_id) bosses += wave.spawnAmount_ * wave.spawnRepeat_;
    }
    Require(raid, bosses == 1, "its waves must send the boss exactly once");
    // Follows the order of the table. Equal levels fail, and the first raid needs at least level
    // 1.
    Require(raid, raid.min_player_level > previousLevel, "raids must rise in player level");
    previousLevel = raid.min_player_level;
    Require(raid, Within(raid.find_rate, 1, server::kCertainRate), "the chance is out of range");
    // Without this, an empty list would pass the loop below unchecked.
    Require(raid, !raid.prizes.empty(), "needs prizes");
    for (const auto& prize : raid.prizes)
      RequirePayable(raid.place, prize, {UNIT, COIN, ITEM, SEAL});
  }
}

TEST(Tables, TheEndlessModeOutlastsEveryTeam) {
  constexpr int kInexhaustible = 9999;
  double mightiest = 0;
  for (const auto& unit : Title<UnitModel>()) {
    if (!IsPlayerUnit(unit.unit_id)) continue;
    // The listed values are those at the top level, where the growth factor is 1. The cast comes
    // before the product, so large values cannot overflow an int.
    mightiest = std::max(mightiest, static_cast<double>(unit.attack_power) * unit.hp);
  }
  const auto endless = Server<server::EndlessBattle>().front();
  const auto waves = CheckedWaves(endless, endless.battle_json);
  // Must end the test here, since back() needs at least one wave.
  ASSERT_FALSE(waves.empty());
  const Wave& last = waves.back();
  Require(endless,
          last.spawnRepeat_ >= kInexhaustible && Might(last.idEnemy_, last.level_) > 10 * mightiest,
          "the last wave must never run out and be far stronger than any unit");
}

TEST(Tables, AFriendBattleLeavesTheEnemiesToTheOpponent) {
  const auto battle = Server<server::FriendBattle>().front();
  // The list must still be present, because CheckedWaves reports a missing one.
  Require(battle, CheckedWaves(battle, battle.battle_json).empty(), "must have no waves");
}

}  // namespace
}  // namespace tables
