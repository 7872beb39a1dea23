// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tables that only the server reads, baked to tables/server/NAME.json. Each row type states its
// table's NAME as kTable; the file reads as a ServerTable of it. docs/content.md has the sources.

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace server {

template <class Row>
struct ServerTable {
  std::vector<Row> field;
  BOOST_DESCRIBE_CLASS(ServerTable, (), (field), (), ())
};

// A rate of this size always hits.
inline constexpr int kCertainRate = 10000;

// Something to grant. The type is upper case; the id names the unit or item and is 0 otherwise.
struct Prize {
  std::string reward_type;
  int reward_id = 0;
  int reward_count = 0;
};
BOOST_DESCRIBE_STRUCT(Prize, (), (reward_type, reward_id, reward_count))

// A UNIT, ITEM or COIN that a win may bring. Every row of the battle is rolled by itself.
struct Drop : Prize {
  int rate = 0;
  bool first_clear = false;  // only for the first win of that difficulty or step
};
BOOST_DESCRIBE_STRUCT(Drop, (Prize), (rate, first_clear))

struct StageDrop : Drop {
  static constexpr std::string_view kTable = "stage_drop";
  int stage_id = 0;
  int difficulty = 0;
};
BOOST_DESCRIBE_STRUCT(StageDrop, (Drop), (stage_id, difficulty))

struct EventDrop : Drop {
  static constexpr std::string_view kTable = "event_drop";
  int event_id = 0;
  int step_id = 0;
};
BOOST_DESCRIBE_STRUCT(EventDrop, (Drop), (event_id, step_id))

// The bonus after a won stage is one of these rows, drawn by weight.
struct ClearBonus : Prize {
  static constexpr std::string_view kTable = "clear_bonus";
  int weight = 0;
};
BOOST_DESCRIBE_STRUCT(ClearBonus, (Prize), (weight))

// A battle outside the title data: its waves, and its pay under the names that stages use.
struct PaidBattle {
  std::string battle_json;
  int player_succeed_coin = 0;
  int player_succeed_exp = 0;
  int player_failed_exp = 0;
  int unit_succeed_exp = 0;
  int unit_failed_exp = 0;
};
BOOST_DESCRIBE_STRUCT(PaidBattle, (),
                      (battle_json, player_succeed_coin, player_succeed_exp, player_failed_exp,
                       unit_succeed_exp, unit_failed_exp))

// A raid that can be found. Rows rise in `min_player_level`; a player finds the last one reached.
struct RaidKind : PaidBattle {
  static constexpr std::string_view kTable = "raid";
  int raid_id = 0;
  int boss_id = 0;
  int level = 0;  // the boss's; no two rows share one
  int hp = 0;
  int min_player_level = 0;
  int find_rate = 0;          // for each stage win
  std::vector<Prize> prizes;  // from rank 1 down; the last serves all lower ranks
};
BOOST_DESCRIBE_STRUCT(RaidKind, (PaidBattle),
                      (raid_id, boss_id, level, hp, min_player_level, find_rate, prizes))

// The endless mode is never won: the "succeed" pay is for each wave cleared.
struct EndlessBattle : PaidBattle {
  static constexpr std::string_view kTable = "endless";
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(EndlessBattle, (PaidBattle), (id))

struct FriendBattle : PaidBattle {
  static constexpr std::string_view kTable = "friend_battle";
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(FriendBattle, (PaidBattle), (id))

// What the title table "gashapon" does not say about the banner of the same id.
struct LotteryTerms {
  static constexpr std::string_view kTable = "lottery";
  int id = 0;
  bool paid = false;  // takes paid stones only
  int movie = 0;      // 1 or 2: can be drawn for a video, under that cool-down
  int event_id = 0;   // in `event_list` while the season of this event runs; 0 for none
};
BOOST_DESCRIBE_STRUCT(LotteryTerms, (), (id, paid, movie, event_id))

struct BuiltInUnit {
  int unit_id = 0;
  int level = 0;
  int sc_count = 0;
};
BOOST_DESCRIBE_STRUCT(BuiltInUnit, (), (unit_id, level, sc_count))

// One of everybody's first friends, or a side-kick who is only offered as a helper.
struct BuiltInPlayer {
  static constexpr std::string_view kTable = "built_in_player";
  std::string player_id;
  std::string nickname;
  bool is_friend = false;
  int level = 0;
  int stage_id = 0;
  int profile_unit_id = 0;
  int upgrade_level = 0;  // of all three upgrades, for friend battles
  int endless_score = 0;
  std::vector<BuiltInUnit> team;  // the leader first
};
BOOST_DESCRIBE_STRUCT(BuiltInPlayer, (),
                      (player_id, nickname, is_friend, level, stage_id, profile_unit_id,
                       upgrade_level, endless_score, team))

struct PromotionCode {
  static constexpr std::string_view kTable = "promotion_code";
  std::string code;
  std::string title;  // of its gifts
  std::vector<Prize> rewards;
  bool starts_monthly_pass = false;
  int event_id = 0;  // not 0: the code is told to whoever first clears that event's last step
  std::string start_date;
  std::string end_date;
};
BOOST_DESCRIBE_STRUCT(PromotionCode, (),
                      (code, title, rewards, starts_monthly_pass, event_id, start_date, end_date))

struct TutorialReward : Prize {
  static constexpr std::string_view kTable = "tutorial_reward";
  int step = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialReward, (Prize), (step))

// These two tables hold rows of the answers "get_news" and "unit_special_all/" as they are sent.
inline constexpr std::string_view kNewsTable = "news";
inline constexpr std::string_view kUnitSpecialTable = "unit_special";

}  // namespace server
