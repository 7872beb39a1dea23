// SPDX-License-Identifier: GPL-3.0-or-later
// The table check: units, their skills and growth, and the built-in players.

#include "content/baked_tables.h"
#include "network/models/growth_models.h"
#include "network/models/system_models.h"
#include "network/models/unit_models.h"
#include "network/shared/template_text.h"
#include "network/shared/upgrade_price.h"
#include "platform/text/strings.h"

namespace tables {
namespace {

using namespace TemplateText;

// Checks the content tables against each other and against constants that the game is compiled
// with. Each test loads its tables through Title or Server, looks up rows of one table by ids held
// in another, and hands conditions to Require together with a row and a message. The tests share
// no state and may run in any order. HighestUnitLevel ties several tables together: both the unit
// experience rows and the sale prices have to reach the level that it derives from the unit table.
constexpr int kUnitsNamedInCode = 9;
constexpr int kTypeCount = 6;
constexpr int kBestRating = 5;
constexpr int kResourceDropSkillId = 6;
constexpr int kTutorialGiftStep = 21;
constexpr int kSpareLevels = 20;
constexpr std::size_t kPlayerIdLength = 16;

// An empty string passes, since it holds no character that is not a digit. "12" passes too, while
// "1a", "-1" and "1 2" do not.
bool IsEmptyOrDigits(const std::string& text) {
  return text.find_first_not_of("0123456789") == std::string::npos;
}

// The greatest max_level plus the levels gained by the most merges. With a max_level of 70, 4
// merges and 5 levels for each, it would be 90. The unit table must have a row, as
// std::ranges::max has no answer for an empty range.
int HighestUnitLevel() {
  const auto units = Title<UnitModel>();
  const int highest = std::ranges::max(units, {}, &UnitInfo::max_level).max_level;
  return highest + MAX_SC_COUNT * SPECIAL_COMPOSITION_LEVEL;
}

TEST(Tables, EveryUnitCanFightAndBeShown) {
  const auto units = Title<UnitModel>();
  const auto growth = Title<UnitGrowTypeValueModel>();
  RequireUnique(units, &UnitInfo::unit_id, "an id");
  RequireUnique(units, &UnitInfo::name, "a name");
  for (const auto& unit : units) {
    const bool listedAsEnemy = Contains(unit.place, "enemies");
    // The unit's place picks which id check applies, so an enemy under a player unit's id fails
    // just as the reverse does.
    Require(unit, listedAsEnemy ? IsEnemy(unit.unit_id) : IsPlayerUnit(unit.unit_id),
            "the folk have ids 1 to 999 and enemies 10001 to 99999");
    Require(unit, Within(unit.rare, 1, UNIT_RARE_MAX), "no such rarity");
    Require(unit, Within(unit.type, 1, kTypeCount), "no such type");
    Require(unit, FindRow(growth, &rows::GrowType::grow_type, unit.grow_type), "no such growth");
    Require(unit, unit.attack_power > 0 && unit.hp > 0, "needs attack and hit points");
    Require(unit, unit.attack_range > 0 && unit.move_speed > 0, "needs reach and speed");
    // Joined, the two texts need one check: "1" and "20" give "120", and either or both may be
    // empty.
    Require(unit, IsEmptyOrDigits(unit.advantage + unit.value), "the advantage must be digits");
    Require(unit, Within(unit.attack_speed_per_sec, 0, kBestRating), "the attack bar overflows");
    Require(unit, Within(unit.move_speed_ui, 0, kBestRating), "the speed bar overflows");
  }
}

TEST(Tables, ANewPlayerHasUnitsToStartWith) {
  const auto units = Title<UnitModel>();
  for (int id = 1; id <= kUnitsNamedInCode; ++id) {
    ASSERT_TRUE(IsPlayerUnit(id)) << "content/tables/units/units.csv lacks unit " << id;
  }
  const auto& starter = *FindRow(units, &UnitInfo::unit_id, GAME_START_GET_UNIT_ID_1);
  Require(starter, starter.leader_skill_id != 0, "the tutorial uses the starter's skill");
  // Equal amounts pass: with a sigen_min of 30 in the first upgrade row, a min_sigen of 30 is
  // accepted and 31 is not.
  Require(starter, starter.min_sigen <= Title<Upgrade>().front().sigen_min,
          "a new player could never afford the starter");

  const auto rewards = Server<server::TutorialReward>();
  const auto* reward = FindRow(rewards, &server::TutorialReward::step, kTutorialGiftStep);
  // ASSERT_TRUE leaves the test here when the row is missing, because the next lines read through
  // the pointer.
  ASSERT_TRUE(reward) << "content/tables/rewards/tutorial.csv lacks the gift unit";
  const auto* gift = FindRow(units, &UnitInfo::unit_id, reward->reward_id);
  // The null test on gift comes first, so a reward id that no unit has fails the check before the
  // pointer is read. For a starter with id 1 and rarity 3, a gift with id 4 and rarity 2 passes,
  // while one of rarity 4 fails.
  Require(*reward, gift && gift->rare <= starter.rare && gift->unit_id > starter.unit_id,
          "the tutorial points at the second unit of the list, which must be the gift");
}

TEST(Tables, LeaderSkillsWorkAndEveryKindHasALeader) {
  using Type = Define::LeaderSkillType;
  const auto skills = Title<UnitLeaderSkillModel>();
  RequireUnique(skills, &rows::LeaderSkill::id, "an id");
  for (const auto& skill : skills) {
    const auto type = static_cast<Type>(skill.type);
    // Comparing two truth values demands both directions: another type under id 6 fails, and so
    // does this type under another id.
    Require(skill, (skill.id == kResourceDropSkillId) == (type == Type::MYTEAM_BUFF_DROP_SIGEN),
            "type 5 works under id 6 and only there");
    Require(skill, 0 < skill.min && skill.min <= skill.max, "needs 0 < min <= max");
    // Another two-way rule: a max of 1000 or more is required of this type and refused to the
    // others.
    Require(skill, (type == Type::ACTIVE_ACTION_METEO) == (skill.max >= 1000),
            "type 17 gives total damage, the others percent");
    Require(skill, skill.cool_time > skill.active_time, "must end before it is ready again");
    Require(skill, Contains(skill.desc, "{0}") && Contains(skill.desc, "{1}"), "needs {0} and {1}");
  }

  // The skill types that some unit leads with, gathered while the units are checked. Enemy rows
  // count as well, since the loop does not leave them out.
  std::set<int> led;
  for (const auto& unit : Title<UnitModel>()) {
    const auto* skill = FindRow(skills, &rows::LeaderSkill::id, unit.leader_skill_id);
    Require(unit, skill || unit.leader_skill_id == 0, "no such skill");
    if (skill) led.insert(skill->type);
  }
  // A type added to the enum before MAX_COUNT needs a unit that leads with it, or this loop fails.
  for (int type = 0; type < static_cast<int>(Type::MAX_COUNT); ++type) {
    Require(skills.back(), led.contains(type), "no unit has skill type " + std::to_string(type));
  }
}

TEST(Tables, ExperienceAddsUpFromZero) {
  for (const char* key : {TitleKey::kUnitExpMaster, TitleKey::kPlayerExp}) {
    const auto levels = Title<TitleDataExpMaster>(key);
    RequireNumbered(levels, &rows::ExpLevel::level, "levels");
    int total = 0;
    for (const auto& level : levels) {
      // total is the sum of exp over the earlier rows, so exp values of 10, 20 and 30 need totals
      // of 0, 10 and 30. It grows only after the comparison, which is why the first row must say
      // 0.
      Require(level, level.total == total && level.exp > 0, std::string(key) + " does not add up");
      total += level.exp;
    }
  }
  const auto last = Title<UnitExpModel>().back();
  // The margin comes on top of the merged cap: if that is 90, the last row must be level 110 or
  // later.
  Require(last, last.level >= HighestUnitLevel() + kSpareLevels,
          "unit_experience must reach well past the highest level cap");
}

TEST(Tables, EveryRarityCanBeSoldAndCombined) {
  const auto common = Title<ScCommValueModel>().front();
  // Index 0 holds the price for rarity 1, hence rare - 1 below. The lookup uses at(), so a
  // UNIT_RARE_MAX above 5 throws until its price is added here.
  const std::array surplusPrices = {
      common.unit_change_price_rare_1, common.unit_change_price_rare_2,
      common.unit_change_price_rare_3, common.unit_change_price_rare_4,
      common.unit_change_price_rare_5};
  const auto materials = Title<CompositionRareExp>();
  const auto allPrices = Title<UnitSellPriceModel>();
  for (int rare = 1; rare <= UNIT_RARE_MAX; ++rare) {
    Require(materials.back(), FindRow(materials, &rows::RareExp::rare, rare),
            "a rarity is missing");
    // Each round filters a fresh copy, because erase_if throws away the rows of the other
    // rarities, which later rounds need.
    auto prices = allPrices;
    std::erase_if(prices, [&](const auto& price) { return price.rare != rare; });
    ASSERT_GE(std::ssize(prices), HighestUnitLevel()) << "too few prices for rarity " << rare;
    RequireNumbered(prices, &rows::SellPrice::level, "levels");
    Require(prices.front(), prices.front().price == surplusPrices.at(rare - 1),
            "a surplus unit must be worth its sale price");
  }
  const auto merges = Title<CompositionUnitScPercent>();
  RequireNumbered(merges, &rows::ScPercent::sc_count, "merges");
  Require(merges.back(), merges.back().sc_count == MAX_SC_COUNT, "needs a row for every merge");
}

TEST(Tables, UpgradesCostWhatTheGameCharges) {
  const auto upgrades = Title<Upgrade>();
  RequireNumbered(upgrades, &rows::UpgradeStep::level, "upgrade levels");
  for (const auto& upgrade : upgrades) {
    Require(upgrade, upgrade.cost == UpgradePrice(upgrade.level), "the cost is not the price");
  }
  for (const auto& unit : Title<UnitModel>()) {
    // Enemies are held to this as well. A unit whose max_sigen equals the first row's sigen_max
    // still passes.
    Require(unit, unit.max_sigen <= upgrades.front().sigen_max, "a new player cannot send it out");
  }
}

TEST(Tables, BuiltInPlayersHaveLegalTeams) {
  const auto units = Title<UnitModel>();
  const int upgradeLevels = Title<Upgrade>().back().level;
  const auto players = Server<server::BuiltInPlayer>();
  RequireUnique(players, &server::BuiltInPlayer::player_id, "an id");
  for (const auto& player : players) {
    const std::string& id = player.player_id;
    Require(player, player.is_friend || (id.size() == kPlayerIdLength && id == ToUpper(id)),
            "a side-kick's id has 16 upper-case characters");
    Require(player, Within(player.upgrade_level, 1, upgradeLevels), "no such upgrade level");
    Require(player, std::ssize(player.team) <= MAX_UNIT_SLOT_NUMBER, "the team is too large");
    // Made anew for each player, so two players may share a unit but one team may not list it
    // twice.
    std::set<int> members;
    for (const auto& member : player.team) {
      const auto* unit = FindRow(units, &UnitInfo::unit_id, member.unit_id);
      const int extraLevels = member.sc_count * SPECIAL_COMPOSITION_LEVEL;
      Require(player, IsPlayerUnit(member.unit_id), "no such unit");
      Require(player, members.insert(member.unit_id).second, "a unit is in the team twice");
      // An unknown unit skips the cap check, since it has no max_level to read. With a max_level
      // of 40, 2 merges and 5 levels for each, levels 1 to 50 pass.
      Require(player, !unit || Within(member.level, 1, unit->max_level + extraLevels),
              "a unit is past its level cap");
    }
  }
  const auto friends = Title<TitleDataNPCList>();
  for (const std::string id : NPC_FRIEND_ID_LIST) {
    Require(friends.back(), FindRow(friends, &rows::NpcFriend::backend_id, id), id + " is missing");
  }
}

}  // namespace
}  // namespace tables
