// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

#include "network/records/api_record.h"
#include "network/records/battle_records.h"
#include "network/records/stage_records.h"

// The endless battle and the friend battle, which are posted as forms.

// One line of the endless battle's ranking.
struct RankingPlayerInfo {
  // Text, unlike the numeric profile_unit_id, so the two kinds of id cannot be compared with each
  // other.
  std::string player_id;
  std::string nickname;
  bool is_me = false;
  int score = 0;
  int profile_unit_id = 0;
  int level = 0;
};
BOOST_DESCRIBE_STRUCT(RankingPlayerInfo, (),
                      (player_id, nickname, is_me, score, profile_unit_id, level))

namespace rows {

// What each side's upgrades are worth.
struct BothUpgrades {
  using Info = BattleUpgrades;

  // An absent side stays empty, which differs from upgrades that are all 0, so test each side
  // before reading it.
  std::optional<Info> player;
  std::optional<Info> enemy;
};
BOOST_DESCRIBE_STRUCT(BothUpgrades, (), (player, enemy))

// A treasure piece that the opponent owns.
struct OpponentTreasure {
  int small_treasure = 0;
};
BOOST_DESCRIBE_STRUCT(OpponentTreasure, (), (small_treasure))

// The start of a friend battle.
struct PvpBattleStart {
  using Player = StartingPlayer;
  using BattleLog = OpenedBattle;
  using UpgradeInfo = BothUpgrades;
  using FriendSmallTreasuerInfo = OpponentTreasure;

  // The first three lists are named as in BattleStart, yet this struct cannot derive from it:
  // upgrade_info here has rows with two sides instead of a single BattleUpgrades. Code written for
  // both has to go through the UpgradeInfo alias.
  std::vector<Player> player;
  std::vector<BattleLog> battle_log;
  std::vector<UpgradeInfo> upgrade_info;
  std::vector<FriendSmallTreasuerInfo> enemy_treasure_info;
};
BOOST_DESCRIBE_STRUCT(PvpBattleStart, (), (player, battle_log, upgrade_info, enemy_treasure_info))

}  // namespace rows

struct APIInfinityJsonReq : APIRequest {
  // Sent only when asking for the battle's JSON; APIInfinityBattleStartReq does not repeat it.
  int infinity_id = 0;
};
BOOST_DESCRIBE_STRUCT(APIInfinityJsonReq, (APIRequest), (infinity_id))
using APIInfinityJsonRes = RowsResponse<rows::BattleJson>;

struct APIInfinityBattleStartReq : APIRequest {
  int player_team = 0;
  std::string select_friend_id;
};
BOOST_DESCRIBE_STRUCT(APIInfinityBattleStartReq, (APIRequest), (player_team, select_friend_id))
using APIInfinityBattleStartRes = RowsResponse<rows::BattleStart>;

struct APIInfinityBattleEndReq : APIRequest {
  int battle_result = 0;
  // The token from the battle_log row of the start reply, which ties this end to its battle.
  std::string battle_token;
  std::vector<int> use_item_list;
  // The one member that APIPvpBattleEndReq lacks; the two are otherwise alike.
  int score = 0;
  int playtime = 0;
};
BOOST_DESCRIBE_STRUCT(APIInfinityBattleEndReq, (APIRequest),
                      (battle_result, battle_token, use_item_list, score, playtime))
using APIInfinityBattleEndRes = RowsResponse<rows::BattleEnd>;

struct APIInfinityScoreAllReq : APIRequest {
  // Unscoped, so a value converts to int by itself: score_type = APIInfinityScoreAllReq::GLOBAL
  // stores 2.
  enum SCORE_TYPE { FRIEND = 1, GLOBAL = 2 };

  // The default 0 is neither FRIEND nor GLOBAL, so the caller has to choose one before sending.
  int score_type = 0;
};
BOOST_DESCRIBE_STRUCT(APIInfinityScoreAllReq, (APIRequest), (score_type))
using APIInfinityScoreAllRes = RowsResponse<RankingPlayerInfo>;

// Answered with the same rows::BattleJson as APIInfinityJsonReq, so a change to that row touches
// both battles.
struct APIPvpJsonReq : APIRequest {
  int pvp_id = 0;
};
BOOST_DESCRIBE_STRUCT(APIPvpJsonReq, (APIRequest), (pvp_id))
using APIPvpJsonRes = RowsResponse<rows::BattleJson>;

struct APIPvpBattleStartReq : APIRequest {
  int player_team = 0;
  // Not to be confused with select_friend_id, which is a separate choice; both are texts, so the
  // compiler will not notice a swap.
  std::string target_id;  // the opponent
  std::string select_friend_id;
};
BOOST_DESCRIBE_STRUCT(APIPvpBattleStartReq, (APIRequest),
                      (player_team, target_id, select_friend_id))
using APIPvpBattleStartRes = RowsResponse<rows::PvpBattleStart>;

// The reply is read as APIInfinityBattleEndRes.
struct APIPvpBattleEndReq : APIRequest {
  int battle_result = 0;
  // Taken from the battle_log row of PvpBattleStart, as for the endless battle.
  std::string battle_token;
  std::vector<int> use_item_list;
  int playtime = 0;
};
BOOST_DESCRIBE_STRUCT(APIPvpBattleEndReq, (APIRequest),
                      (battle_result, battle_token, use_item_list, playtime))
using APIPvpBattleEndRes = RowsResponse<rows::BattleStart>;
