// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The values of a response's `result` that screens can handle.
namespace ResponseCode {

inline constexpr int SUCCESS = 0;

// Set by the client itself.
inline constexpr int CLIENT_FAIL = 10;     // a result that the caller did not expect
inline constexpr int NOT_JSON = 11;        // the answer could not be read
inline constexpr int NOT_CONNECTION = 12;  // there was no answer

// The request and the session.
inline constexpr int WRONG_PARAMETER = 1001;
inline constexpr int EXPIRED_TOKEN = 1101;
inline constexpr int PERMISSION_DENIED = 1102;
inline constexpr int NOT_FOUND_TOKEN = 1103;
inline constexpr int MAINTENANCE = 1104;

// The player.
inline constexpr int NOT_FOUND_PLAYER = 1201;
inline constexpr int NOT_REGIST_PLAYER = 1202;
inline constexpr int REGIST_OVERLAP_PLAYER = 1203;
inline constexpr int REGIST_INVALID_NICKNAME = 1204;
inline constexpr int NO_HEART = 1205;
inline constexpr int NO_COIN = 1206;
inline constexpr int NO_SEAL = 1207;
inline constexpr int OVER_PLAYER_UNIT_COUNT = 1208;
inline constexpr int DUPLICATE_UNIT_ID = 1209;
inline constexpr int NO_PLAYER_UNIT = 1210;
inline constexpr int ALREADY_MAX_LEVEL = 1211;
inline constexpr int HAVE_TEAM_ID = 1212;
inline constexpr int FAILED_BUY_ITEM = 1213;
inline constexpr int NOT_FOUND_PLAYER_UNIT = 1214;
inline constexpr int MIGRATION_UUID_SAME = 1215;
inline constexpr int ALREADY_DAILY_BONUS = 1216;
inline constexpr int NOT_FOUND_MIGRATION = 1217;
inline constexpr int EXPIRED_MONTHLY_TICKET = 1218;
inline constexpr int ALREADY_GIVEN_MONTHLY = 1219;
inline constexpr int NOT_ENOUGH_CLEAR_TICKET = 1220;
inline constexpr int NO_CLEAR_STAGE = 1221;
inline constexpr int INVALID_PROMOTION_CODE = 1222;
inline constexpr int EXPIRED_PROMOTION_CODE = 1223;
inline constexpr int USED_PROMOTION_CODE = 1224;
inline constexpr int ALREADY_TUTORIAL_REWARD = 1225;
inline constexpr int ALREADY_RAID_JOIN_PLAYER = 1226;
inline constexpr int NOT_FOUND_RAID_INFO = 1227;
inline constexpr int EXPIRED_RAID_DISCOVERY = 1228;
inline constexpr int RAID_LIMIT_LELVEL = 1229;
inline constexpr int NOT_FOUND_RAID_JOIN_PLAYER = 1230;
inline constexpr int EXPIRED_RAID_JOIN_TIME = 1231;
inline constexpr int NOT_FOUND_PLAYER_TEAM = 1232;

// Battles.
inline constexpr int OVER_EXPIRY_TIME = 1301;

// Friends.
inline constexpr int ALREADY_FRIEND = 1401;
inline constexpr int OVER_FRIEND_COUNT = 1402;
inline constexpr int INVALID_FRIEND_REQUEST = 1403;
inline constexpr int FAILED_FIND_FRIEND = 1404;
inline constexpr int FAILED_FIND_PUBLIC_ID = 1405;
inline constexpr int OVER_FRIEND_REQUEST_COUNT = 1406;

// The collection book.
inline constexpr int ALREADY_REWARD = 1501;
inline constexpr int COLLECT_NO_COMPLETE = 1502;

// Gifts, limits and caps.
inline constexpr int NOT_FOUND_GIFT = 1601;
inline constexpr int EXPIRED_GIFT = 1602;
inline constexpr int NOT_ENOUGH_PVP_TICKET = 1603;
inline constexpr int LIMIT_RAID_LEVEL = 1604;
inline constexpr int LIMIT_INFINITY_LEVEL = 1605;
inline constexpr int LIMIT_PVP_LEVEL = 1606;
inline constexpr int NO_MORE_STAGE_CONTINUE = 1607;
inline constexpr int NO_BATTLE_STATUS_PLAYING = 1608;
inline constexpr int ALREADY_REGIST_APPEVENT = 1609;
inline constexpr int USED_PROMOTION_KEY = 1610;
inline constexpr int MAX_COIN = 1611;
inline constexpr int MAX_SEAL = 1612;
inline constexpr int FRIEND_REFUSE = 1613;
inline constexpr int RAID_JOIN_COOLTIME = 1614;
inline constexpr int MAX_HEART = 1615;
inline constexpr int MAX_RAID_HEART = 1616;
inline constexpr int MAX_ITEM = 1617;
inline constexpr int MAX_CLEAR_TICKET = 1618;
inline constexpr int MAX_ACTIVE_BOOSTER = 1619;
// The player's promotion codes are turned away for a while after too many wrong ones.
inline constexpr int PROMOTION_CODE_TRIES = 1620;

}  // namespace ResponseCode
