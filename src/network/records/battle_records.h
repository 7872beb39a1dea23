// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

#include "network/records/api_record.h"
#include "network/records/balances.h"
#include "network/records/battle_result.h"

// Starting, ending and continuing stage and event battles. A battle is known from start to end by
// its token. The lists in a start or end row hold one element, except units, rewards and treasures.

namespace rows {

// The player after paying for a battle.
struct StartingPlayer {
  int heart = 0;
  int stage_id = 0;
  int level = 0;
  int ios_seal = 0;
  int ios_seal_free = 0;
  int android_seal = 0;
  int android_seal_free = 0;
  int exp = 0;
  int coin = 0;
  int coin_free = 0;
};
BOOST_DESCRIBE_STRUCT(StartingPlayer, (),
                      (heart, stage_id, level, ios_seal, ios_seal_free, android_seal,
                       android_seal_free, exp, coin, coin_free))

// The battle that was opened.
struct OpenedBattle {
  std::string battle_type;
  std::string battle_token;
  std::string stage_id;
};
BOOST_DESCRIBE_STRUCT(OpenedBattle, (), (battle_type, battle_token, stage_id))

// What the player's upgrades are worth in this battle.
struct BattleUpgrades {
  int sigen_min = 0;
  int sigen_max = 0;
  float sigen_speed = 0;
  int tower_hp = 0;
};
BOOST_DESCRIBE_STRUCT(BattleUpgrades, (), (sigen_min, sigen_max, sigen_speed, tower_hp))

// What every battle starts with.
struct BattleStart {
  using Player = StartingPlayer;
  using BattleLog = OpenedBattle;
  using UpgradeInfo = BattleUpgrades;

  std::vector<Player> player;
  std::vector<BattleLog> battle_log;
  std::vector<UpgradeInfo> upgrade_info;
};
BOOST_DESCRIBE_STRUCT(BattleStart, (), (player, battle_log, upgrade_info))

// What every battle ends with. The ends share these members, so a stage's is_raid and an event's
// ids follow them rather than stand among them; readers take every member by name.
struct BattleEnd {
  std::vector<NetworkCommClass::BattleResult::Player> player;
  std::vector<NetworkCommClass::BattleResult::Unit> unit;
  std::vector<NetworkCommClass::Reward> reward;
  // Absent when the battle brought no extra bonus; even an empty list opens the bonus view.
  std::optional<std::vector<NetworkCommClass::Reward>> extra_bonus;
  std::vector<NetworkCommClass::LevelupReward> levelup_reward;
  std::vector<int> battle_result;
};
BOOST_DESCRIBE_STRUCT(BattleEnd, (),
                      (player, unit, reward, extra_bonus, levelup_reward, battle_result))

// The end of a stage, whether fought or passed with a clear ticket.
struct StageOutcome : BattleEnd {
  std::vector<int> is_raid;
  std::vector<NetworkCommClass::BattleResult::Treasure> treasure;
};
BOOST_DESCRIBE_STRUCT(StageOutcome, (BattleEnd), (is_raid, treasure))

// The end of a stage that was fought.
struct StageBattleEnd : StageOutcome {
  std::vector<int> stage_id;
  std::vector<int> difficulty;
};
BOOST_DESCRIBE_STRUCT(StageBattleEnd, (StageOutcome), (stage_id, difficulty))

// The end of an event step.
struct EventBattleEnd : BattleEnd {
  std::vector<int> event_id;
  std::vector<int> step_id;
  std::vector<std::string> promotion_code;
};
BOOST_DESCRIBE_STRUCT(EventBattleEnd, (BattleEnd), (event_id, step_id, promotion_code))

}  // namespace rows

struct APIStageBattleStartReq : APIRequest {
  int stage_id = 0;
  int player_team = 0;
  int difficulty = 0;
  std::string select_friend_id;  // the helper, or empty
  std::vector<int> select_item_list;
};
BOOST_DESCRIBE_STRUCT(APIStageBattleStartReq, (APIRequest),
                      (stage_id, player_team, difficulty, select_friend_id, select_item_list))
using APIStageBattleStartRes = RowsResponse<rows::BattleStart>;

struct APIStageBattleEndReq : APIRequest {
  int battle_result = 0;  // a Define::BattleResult
  std::string battle_token;
  std::vector<int> use_item_list;
  int playtime = 0;  // seconds
};
BOOST_DESCRIBE_STRUCT(APIStageBattleEndReq, (APIRequest),
                      (battle_result, battle_token, use_item_list, playtime))
using APIStageBattleEndRes = RowsResponse<rows::StageBattleEnd>;

struct APIEventBattleStartReq : APIRequest {
  int player_team = 0;
  int event_id = 0;
  int step_id = 0;
  std::string select_friend_id;
};
BOOST_DESCRIBE_STRUCT(APIEventBattleStartReq, (APIRequest),
                      (player_team, event_id, step_id, select_friend_id))
using APIEventBattleStartRes = RowsResponse<rows::BattleStart>;

struct APIEventBattleEndReq : APIRequest {
  int battle_result = 0;
  std::string battle_token;
  std::vector<int> use_item_list;
  int playtime = 0;
};
BOOST_DESCRIBE_STRUCT(APIEventBattleEndReq, (APIRequest),
                      (battle_result, battle_token, use_item_list, playtime))
using APIEventBattleEndRes = RowsResponse<rows::EventBattleEnd>;

struct APIClearStageBattleReq : APIRequest {
  int stage_id = 0;
  int player_team = 0;
  int difficulty = 0;
};
BOOST_DESCRIBE_STRUCT(APIClearStageBattleReq, (APIRequest), (stage_id, player_team, difficulty))
using APIClearStageBattleRes = RowsResponse<rows::StageOutcome>;

// Serves stages and event stages alike.
struct APIStageContinueReq : APIRequest {
  std::string battle_token;
};
BOOST_DESCRIBE_STRUCT(APIStageContinueReq, (APIRequest), (battle_token))
using APIStageContinueRes = RowsResponse<rows::ContinueBalances>;

// Cancels a battle that was left in play.
struct APIForceDisconnectReq : APIRequest {
  std::string battle_token;
  std::vector<int> use_item_list;
};
BOOST_DESCRIBE_STRUCT(APIForceDisconnectReq, (APIRequest), (battle_token, use_item_list))
using APIForceDisconnectRes = APIResponse;
