// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "network/shared/response_code.h"

// The numbers of TemplateText. Include template_text.h for all of it.
namespace TemplateText {

// The result codes, and those that only the rules know.
using namespace ResponseCode;
inline constexpr int RESULT_FLG_SUCCESS = 0;
inline constexpr int SOURCE_ERROR = 100;  // a backend call inside a rule failed
inline constexpr int NOT_FOUND_MASTER_DATA = 101;
inline constexpr int DB_ERROR = 201;
inline constexpr int PUSH_SERVER_ERROR = 202;
inline constexpr int ALARM_SERVER_ERROR = 203;
inline constexpr int DB_DATA_ERROR = 204;
inline constexpr int INVALID_REWARD_TYPE = 301;
inline constexpr int MAX_MONTHLY_TICKET = 1620;

// What a player may hold. Paid and free amounts count together, and stamina recovers by itself up
// to its _COUNT.
namespace GAME_VALUE {
inline constexpr int MAX_HEART = 999;
inline constexpr int MAX_HEART_COUNT = 5;
inline constexpr int MAX_RAID_HEART = 999;
inline constexpr int MAX_RAID_HEART_COUNT = 5;
inline constexpr int MAX_COIN = 99'999'999;
inline constexpr int MAX_SEAL = 9999;
inline constexpr int MAX_FRIEND_REQUEST_COUNT = 100;
inline constexpr int MAX_CLEAR_TICKET = 10;
inline constexpr int MAX_ITEM = 99;
inline constexpr int MAX_PROMOTION_ITEM = 3;
}  // namespace GAME_VALUE

// Battle outcomes and difficulties.
inline constexpr int STAGE_LOSE = 0;
inline constexpr int STAGE_WIN = 1;
inline constexpr int STAGE_RETIRE = 2;
inline constexpr int STAGE_FORCEDISCONNECT = 3;
inline constexpr int EASY = 1;
inline constexpr int HARD = 2;
inline constexpr int VERY_HARD = 3;

// Raids and scores.
inline constexpr int RAID_RATE = 10000;
inline constexpr int RAID_RATE_MIN = 1;
inline constexpr int RAID_RATE_MAX = 10000;
inline constexpr int MIN_RAID_LEVEL = 5;
inline constexpr int RAID_RESULT_TIME = 60;
inline constexpr int RAID_READY_TIME = 80;
inline constexpr int RAID_LOSS_TIME = 10;
inline constexpr int RAID_LEVEL_DIFF = 5;
inline constexpr int RAID_VALID_TIME = 1;
inline constexpr int RAID_JOIN_TIME = 3;
inline constexpr int RAID_NEXT_JOIN_COOL_TIME = 30;
inline constexpr int MAX_RAID_SCORE = 10'000'000;
inline constexpr int MAX_INFINITY_SCORE = 1'000'000;
inline constexpr int MAX_PVP_SCORE = 1'000'000;

// Friends and helpers.
inline constexpr int MAX_FRIEND_COUNT = 40;
inline constexpr int FRIEND_HELP_COOL_TIME = 1;
inline constexpr int HELPER_PRICE = 500;
inline constexpr int FRIEND_LEVEL_LIMIT = 3;
inline constexpr int FRIEND_STATUS_REQUEST = 1;
inline constexpr int FRIEND_STATUS_FRIEND = 2;
inline constexpr int FRIEND_STATUS_DELETE = 3;
inline constexpr int FRIEND_STATUS_REFUSE = 4;
inline constexpr int FRIEND_RENTAL_RANDOM_LIST = 300;

// Gachas.
inline constexpr int GASHAPON_NORMAL = 1;
inline constexpr int GASHAPON_PREMIMUM = 2;
inline constexpr int GASHAPON_PREMIMUM_PLUS = 3;
inline constexpr int GASHAPON_MAX_COUNT = 15;

// Rewards.
inline constexpr int LEVELUP_REWARD_SEAL_COUNT = 5;
inline constexpr int LEVELUP_REWARD_HEART_COUNT = 5;
inline constexpr int BEGINNER_MISSION_COUNT = 6;
inline constexpr int MAX_DAY = 7;
inline constexpr int MAX_MONTHLY_DAYS = 30;
inline constexpr int MAX_MINIGAME1 = 500;
inline constexpr int RECV_SEAL_MONTHLY = 5;
inline constexpr int RECV_CLEAR_TICKET_MONTHLY = 4;
inline constexpr int RECV_TUTORIAL_SEAL = 30;
inline constexpr int VIDEO_SHOP_DIA_REWARD = 3;
inline constexpr int VIDEO_SHOP_COIN_REWARD = 3000;
inline constexpr int VIDEO_SHOP_HEART_REWARD = 1;

// Times, in seconds.
inline constexpr int HEART_RECOVERY_SEC = 1200;
inline constexpr int RAID_HEART_RECOVERY_SEC = 3600;
inline constexpr float VIDEO_COOLDOWN_SEC = 600.0f;
inline constexpr int EXPIRY_TIME_STAGE_BATTLE = 10800;
inline constexpr int ACCESS_TOKEN_EXPIRY_TIME = 21600;
inline constexpr int ACCESS_TOKEN_REFRESH_TIME = 3600;

// Units and teams.
inline constexpr int GAME_START_GET_UNIT_ID_1 = 1;
inline constexpr int GAME_START_GET_UNIT_ID_2 = 2;
inline constexpr int MAX_TEAM_COUNT = 5;
inline constexpr int MAX_UNIT_COUNT = 100;
inline constexpr int MAX_SC_COUNT = 10;
inline constexpr int SPECIAL_COMPOSITION_LEVEL = 5;
inline constexpr int NEW_TEAM_PRICE = 5000;
inline constexpr int MIN_UNIT_SLOT_NUMBER = 1;
inline constexpr int MAX_UNIT_SLOT_NUMBER = 5;
inline constexpr int CURRENT_TEAM_DEFAULT = 1;
inline constexpr int UNIT_RARE_MAX = 5;

// The player.
inline constexpr int MIN_NICKNAME_LENGTH = 2;
inline constexpr int MAX_NICKNAME_LENGTH = 10;
inline constexpr int MAX_HEART_COUNT = 5;
inline constexpr int PLAYER_ADD_STAGE = 1;
inline constexpr int MAX_TREASURE_COUNT = 1;

// The sources that a bonus event can raise.
inline constexpr int STAGE_PLAYER_EXP = 1;
inline constexpr int STAGE_UNIT_EXP = 2;
inline constexpr int STAGE_COIN = 3;
inline constexpr int STAGE_TREASURE = 4;
inline constexpr int RAID_PLAYER_EXP = 5;
inline constexpr int RAID_UNIT_EXP = 6;
inline constexpr int RAID_COIN = 7;
inline constexpr int FIND_RAID_BOSS = 20;
inline constexpr int COMPOSITION_UNIT_EXP = 21;
inline constexpr int FIND_TREASURE = 22;
inline constexpr std::array<int, 7> BUY_SEAL = {0, 8, 9, 10, 11, 12, 13};
inline constexpr std::array<int, 7> BUY_COIN = {0, 14, 15, 16, 17, 18, 19};

inline constexpr std::array<int, 3> TAGE_DIFFICULTY = {EASY, HARD, VERY_HARD};
// The clear tickets that a stage takes, by difficulty.
inline constexpr std::array<int, 4> CONSUME_CLEAR_TICKET = {0, 1, 2, 3};

namespace PLAYER_TYPE {
inline constexpr int PLAYER = 1;
inline constexpr int NPC = 2;
inline constexpr int MANAGER = 3;
}  // namespace PLAYER_TYPE

namespace PRICE {
inline constexpr int NEW_TEAM = 5000;
}  // namespace PRICE

namespace REQUIRE_LEVEL {
inline constexpr int RAID = 1;
inline constexpr int INFINITY_BATTLE = 1;
inline constexpr int PVP = 1;
}  // namespace REQUIRE_LEVEL

namespace STAGE {
inline constexpr int ENABLE_STAGE_ID = 48;
inline constexpr int ENABLE_MAP_AREA = 2;
inline constexpr int MAX_CONTINUE = 1;
inline constexpr int CONTINUE_SEAL = 5;
}  // namespace STAGE

// The two rankings.
namespace INFINITY_BATTLE {
inline constexpr int FRIEND = 1;
inline constexpr int GLOBAL = 2;
}  // namespace INFINITY_BATTLE

namespace PVP {
inline constexpr int MAX_TICKET_COUNT = 10;
inline constexpr char CLEAR_REWARD_TYPE[] = "SEAL";
inline constexpr int CLEAR_REWARD_ID = 0;
inline constexpr int CLEAR_REWARD_COUNT = 1;
}  // namespace PVP

// In percent.
namespace BOOSTER_VALUE {
inline constexpr int PLAYER_UNIT_EXP = 50;
inline constexpr int UNIT_EXP = 50;
inline constexpr int PLAYER_EXP = 50;
}  // namespace BOOSTER_VALUE

namespace TREASURE_FUNC {
inline constexpr int PLAYER_ADD_EXP_UP = 1;
inline constexpr int UNIT_ADD_EXP_UP = 2;
inline constexpr int UNIT_HP_UP = 3;
inline constexpr int UNIT_ATTACK_SPEED_UP = 4;
inline constexpr int UNIT_MOVE_SPEED_UP = 5;
inline constexpr int UNIT_POWER_UP = 6;
inline constexpr int UNIT_RANGE_UP = 7;
inline constexpr int UNIT_COOL_TIME_DOWN = 8;
}  // namespace TREASURE_FUNC

// What a grant does at a cap.
namespace REWARD_OPTION {
inline constexpr int CANCEL = 1;     // refuse the grant
inline constexpr int MAX_VALUE = 2;  // add what still fits
inline constexpr int GASHAPON = 3;   // likewise, and ignore the limit on units
}  // namespace REWARD_OPTION

}  // namespace TemplateText
