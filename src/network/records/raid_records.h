// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "network/records/api_record.h"
#include "network/records/battle_records.h"
#include "platform/time/date_time.h"

// Raid bosses: their lists, battles, rankings and rewards.

namespace rows {

// One appearance of a boss. Its times are in seconds.
struct Raid {
  int raid_id = 0;
  std::string raid_uuid;
  std::string player_id;
  int boss_id = 0;
  int level = 0;
  int raid_hp = 0;
  int raid_max_hp = 0;
  std::string finder_player_id;
  std::int64_t remain_time = 0;  // 0 once it has closed
  std::int64_t rejoin_remain_time = 0;
  std::string status;
  std::string join_player_nickname;
  int join_remain_time = 0;
  int join_player_profile_unit_id = 0;
  int profile_unit_id = 0;
  std::string nickname;
  DateTime timeStamp;  // set by the screens, to the local time at which the list arrived
};
BOOST_DESCRIBE_STRUCT(Raid, (),
                      (raid_id, raid_uuid, player_id, boss_id, level, raid_hp, raid_max_hp,
                       finder_player_id, remain_time, rejoin_remain_time, status,
                       join_player_nickname, join_remain_time, join_player_profile_unit_id,
                       profile_unit_id, nickname, timeStamp))

// One participant's standing.
struct RaidScore {
  std::string player_id;
  std::string nick;
  int level = 0;
  int score = 0;
  int rank = 0;
};
BOOST_DESCRIBE_STRUCT(RaidScore, (), (player_id, nick, level, score, rank))

// What a rank earns. The last row serves all lower ranks.
struct RaidRankReward {
  int rank = 0;
  int reward_id = 0;
  std::string reward_type;
  int reward_count = 0;
};
BOOST_DESCRIBE_STRUCT(RaidRankReward, (), (rank, reward_id, reward_type, reward_count))

// A boss battle's enemy waves.
struct RaidJson {
  std::string raid_json;
  int boss_id = 0;
};
BOOST_DESCRIBE_STRUCT(RaidJson, (), (raid_json, boss_id))

// The boss as the battle finds it.
struct RaidBoss {
  int level = 0;
  int raid_hp = 0;
  int raid_max_hp = 0;
  int raid_join_time = 0;
};
BOOST_DESCRIBE_STRUCT(RaidBoss, (), (level, raid_hp, raid_max_hp, raid_join_time))

// The start of a boss battle.
struct RaidBattleStart : BattleStart {
  using RaidInfo = RaidBoss;

  std::vector<RaidInfo> raid_info;
};
BOOST_DESCRIBE_STRUCT(RaidBattleStart, (BattleStart), (raid_info))

// The end of a boss battle.
struct RaidBattleEnd : BattleEnd {
  int boss_hp = 0;
  std::string raid_status;
  int score = 0;
};
BOOST_DESCRIBE_STRUCT(RaidBattleEnd, (BattleEnd), (boss_hp, raid_status, score))

// The seconds for which the player may still fight.
struct RaidTime {
  int join_remain_time = 0;
};
BOOST_DESCRIBE_STRUCT(RaidTime, (), (join_remain_time))

}  // namespace rows

// Serves the history too.
struct APIRaidAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIRaidAllReq, (APIRequest), ())
using APIRaidAllRes = RowsResponse<rows::Raid>;

struct APIRaidRecordReq : APIRequest {
  std::string raid_uuid;
};
BOOST_DESCRIBE_STRUCT(APIRaidRecordReq, (APIRequest), (raid_uuid))
using APIRaidRecordRes = RowsResponse<rows::RaidScore>;

struct APIRaidRewardReq : APIRequest {
  int level = 0;
};
BOOST_DESCRIBE_STRUCT(APIRaidRewardReq, (APIRequest), (level))
using APIRaidRewardRes = RowsResponse<rows::RaidRankReward>;

struct APIRaidJsonReq : APIRequest {
  int raid_id = 0;
};
BOOST_DESCRIBE_STRUCT(APIRaidJsonReq, (APIRequest), (raid_id))
using APIRaidJsonRes = RowsResponse<rows::RaidJson>;

struct APIRaidBattleStartReq : APIRequest {
  std::string raid_uuid;
  int player_team = 0;
  std::string select_friend_id;
  std::vector<int> select_item_list;
};
BOOST_DESCRIBE_STRUCT(APIRaidBattleStartReq, (APIRequest),
                      (raid_uuid, player_team, select_friend_id, select_item_list))
using APIRaidBattleStartRes = RowsResponse<rows::RaidBattleStart>;

struct APIRaidBattleEndReq : APIRequest {
  int battle_result = 0;
  std::string battle_token;
  std::vector<int> use_item_list;
  int score = 0;
  int playtime = 0;
};
BOOST_DESCRIBE_STRUCT(APIRaidBattleEndReq, (APIRequest),
                      (battle_result, battle_token, use_item_list, score, playtime))
using APIRaidBattleEndRes = RowsResponse<rows::RaidBattleEnd>;

struct APICheckRaidTimeReq : APIRequest {
  std::string battle_token;
};
BOOST_DESCRIBE_STRUCT(APICheckRaidTimeReq, (APIRequest), (battle_token))
using APICheckRaidTimeRes = RowsResponse<rows::RaidTime>;
