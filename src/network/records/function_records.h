// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

// What the backend's functions are given and what they answer. The rows of an answer are those of
// the command that the function serves.

// A function's answer: 0 and its rows, or a result code.
template <class Row>
struct FunctionAnswer {
  // Starts at 0, so a default-built answer already reads as a success with no rows; a failing
  // function has to set a code explicitly.
  int result = 0;
  std::vector<Row> field;

  // Described inside the class because BOOST_DESCRIBE_STRUCT at namespace scope needs a concrete
  // type, not a template. The four lists are the bases, then the public, protected and private
  // members.
  BOOST_DESCRIBE_CLASS(FunctionAnswer, (), (result, field), (), ())
};

// The answer of a function that has no rows, such as "server_maintenance".
struct FunctionStatus {
  int result = 0;
};
// Reflection sees just the members named here, under these names. A new field must be added to the
// list as well, or code that walks the description passes over it.
BOOST_DESCRIBE_STRUCT(FunctionStatus, (), (result))

// Each record is named after its function, or says which functions share it.
namespace parameters {

// For functions that take no parameters. It is described with an empty list so that generic code
// can walk it like the other records and find no members.
struct None {};
BOOST_DESCRIBE_STRUCT(None, (), ())

struct PreviewMigration {
  std::string support_id;
  std::string support_pwd;
};
BOOST_DESCRIBE_STRUCT(PreviewMigration, (), (support_id, support_pwd))

struct Migration {
  std::string support_id;
  std::string support_pwd;
  std::string device_id;
  std::string platform;
};
BOOST_DESCRIBE_STRUCT(Migration, (), (support_id, support_pwd, device_id, platform))

struct TutorialStep {
  int step = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialStep, (), (step))

struct UpdateEventLog {
  std::string event_name;
  std::string content_body;
  std::string content_body_log;
};
BOOST_DESCRIBE_STRUCT(UpdateEventLog, (), (event_name, content_body, content_body_log))

struct UpdateEventLogList {
  std::string event_name;
  // One event name covers all entries of both lists, where UpdateEventLog carries a single text of
  // each kind.
  std::vector<std::string> content_body;
  std::vector<std::string> content_body_log;
};
BOOST_DESCRIBE_STRUCT(UpdateEventLogList, (), (event_name, content_body, content_body_log))

struct StageBattleStart {
  int stage_id = 0;
  int player_team = 0;
  int difficulty = 0;
  std::string select_friend_id;
};
BOOST_DESCRIBE_STRUCT(StageBattleStart, (), (stage_id, player_team, difficulty, select_friend_id))

struct EventBattleStart {
  // An event battle is located by event and step, where StageBattleStart uses stage and
  // difficulty.
  int event_id = 0;
  int player_team = 0;
  int step_id = 0;
  std::string select_friend_id;
};
BOOST_DESCRIBE_STRUCT(EventBattleStart, (), (event_id, player_team, step_id, select_friend_id))

// "stage_battle_end" and "event_battle_end".
struct BattleEnd {
  int battle_result = 0;
  std::string battle_token;
  std::vector<int> use_item_list;
};
BOOST_DESCRIBE_STRUCT(BattleEnd, (), (battle_result, battle_token, use_item_list))

// "stage_continue", "event_stage_continue" and "check_raid_time".
struct BattleToken {
  std::string battle_token;
};
BOOST_DESCRIBE_STRUCT(BattleToken, (), (battle_token))

struct ClearStageBattle {
  // The fields of StageBattleStart without a friend, since none can be chosen here.
  int stage_id = 0;
  int player_team = 0;
  int difficulty = 0;
};
BOOST_DESCRIBE_STRUCT(ClearStageBattle, (), (stage_id, player_team, difficulty))

// Also "stage_reward_bonus".
struct StageReward {
  int stage_id = 0;
  int difficulty = 0;
};
BOOST_DESCRIBE_STRUCT(StageReward, (), (stage_id, difficulty))

struct EventStageReward {
  int event_id = 0;
  int step_id = 0;
};
BOOST_DESCRIBE_STRUCT(EventStageReward, (), (event_id, step_id))

struct RaidBattleStart {
  std::string raid_uuid;
  int player_team = 0;
  // The key is friend_id here but select_friend_id in the stage and event starts, so the records
  // are not interchangeable.
  std::string friend_id;
};
BOOST_DESCRIBE_STRUCT(RaidBattleStart, (), (raid_uuid, player_team, friend_id))

struct RaidBattleEnd {
  // Repeats the fields of BattleEnd instead of deriving from it, and adds the score and the
  // playtime. A field added there does not appear here.
  int battle_result = 0;
  int score = 0;
  std::string battle_token;
  std::vector<int> use_item_list;
  int playtime = 0;
};
BOOST_DESCRIBE_STRUCT(RaidBattleEnd, (),
                      (battle_result, score, battle_token, use_item_list, playtime))

struct RaidJson {
  int raid_id = 0;
};
BOOST_DESCRIBE_STRUCT(RaidJson, (), (raid_id))

struct RaidReward {
  int raid_level = 0;
};
BOOST_DESCRIBE_STRUCT(RaidReward, (), (raid_level))

struct RaidRecord {
  std::string raid_uuid;
};
BOOST_DESCRIBE_STRUCT(RaidRecord, (), (raid_uuid))

struct BuyHeart {
  int heart_id = 0;
  std::string heart_type;
};
BOOST_DESCRIBE_STRUCT(BuyHeart, (), (heart_id, heart_type))

struct BuyCoin {
  int coin_id = 0;
};
BOOST_DESCRIBE_STRUCT(BuyCoin, (), (coin_id))

struct GiftReceive {
  // 64 bits wide like the id of a listed gift, so an id above 2,147,483,647 is kept whole.
  std::int64_t gift_id = 0;
  std::string gift_ids;  // empty for a single gift
};
BOOST_DESCRIBE_STRUCT(GiftReceive, (), (gift_id, gift_ids))

struct GetMissionReward {
  int mission_id = 0;
  std::string mission_ids;  // empty for a single mission
  std::string mission_type;
};
BOOST_DESCRIBE_STRUCT(GetMissionReward, (), (mission_id, mission_ids, mission_type))

struct Gashapon {
  int gashapon_id = 0;
  bool reward_video = false;
};
BOOST_DESCRIBE_STRUCT(Gashapon, (), (gashapon_id, reward_video))

struct GashaponProbability {
  int gashapon_id = 0;
};
BOOST_DESCRIBE_STRUCT(GashaponProbability, (), (gashapon_id))

struct FriendRequest {
  // Takes the values of APIFriendRequestReq::Type: 1 when friend_id holds a friend code, 2 when it
  // holds a player id. The default 0 is neither, so the caller has to set it.
  int request_type = 0;
  std::string friend_id;  // a friend code or a player id
};
BOOST_DESCRIBE_STRUCT(FriendRequest, (), (request_type, friend_id))

struct FriendRemove {
  std::string friend_id;
};
BOOST_DESCRIBE_STRUCT(FriendRemove, (), (friend_id))

struct CurrentTeamUnit {
  std::string target_player_id;
};
BOOST_DESCRIBE_STRUCT(CurrentTeamUnit, (), (target_player_id))

}  // namespace parameters
