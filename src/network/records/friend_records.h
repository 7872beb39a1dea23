// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "network/records/api_record.h"

// Friends, helpers and their teams.

namespace rows {

// One entry of the friend list.
struct Friend {
  std::string player_id;
  int player_type = 0;  // a Define::PlayerType
  int level = 0;
  std::string nickname;
  int stage_id = 0;
  int profile_unit_id = 0;
  int help_remaining_time = 0;  // seconds
  int pvp_remaining_time = 0;   // seconds
  bool follower = false;        // only follows the player, and is neither listed nor counted
};
BOOST_DESCRIBE_STRUCT(Friend, (),
                      (player_id, player_type, level, nickname, stage_id, profile_unit_id,
                       help_remaining_time, pvp_remaining_time, follower))

// The name of the friend just made.
struct NewFriend {
  std::string nick;
};
BOOST_DESCRIBE_STRUCT(NewFriend, (), (nick))

// Someone who asks to be a friend.
struct FriendApplicant {
  std::string player_id;
  std::string fb_id;
  int level = 0;
  std::string nick;
  int stage_id = 0;
  int profile_unit_id = 0;
};
BOOST_DESCRIBE_STRUCT(FriendApplicant, (),
                      (player_id, fb_id, level, nick, stage_id, profile_unit_id))

// Someone who can be taken into a battle.
struct Helper {
  std::string player_id;
  std::string nick;
  int level = 0;
  int profile_unit_id = 0;
};
BOOST_DESCRIBE_STRUCT(Helper, (), (player_id, nick, level, profile_unit_id))

// One member of another player's team.
struct TeamUnit {
  int level = 0;
  int unit_id = 0;
  int sc_count = 0;
};
BOOST_DESCRIBE_STRUCT(TeamUnit, (), (level, unit_id, sc_count))

// A social-network friend who plays.
struct SocialFriend {
  std::string player_id;
  int level = 0;
  std::string nick;
  std::string fb_id;
};
BOOST_DESCRIBE_STRUCT(SocialFriend, (), (player_id, level, nick, fb_id))

}  // namespace rows

struct APIFriendAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIFriendAllReq, (APIRequest), ())
using APIFriendAllRes = RowsResponse<rows::Friend>;

struct APIFriendRequestReq : APIRequest {
  enum Type { CODE = 1, ID = 2 };

  std::string target;
  int request_type = 0;  // whether the target is a friend code or a player id
};
BOOST_DESCRIBE_STRUCT(APIFriendRequestReq, (APIRequest), (target, request_type))
using APIFriendRequestRes = RowsResponse<rows::NewFriend>;

struct APIFriendAnswerReq : APIRequest {
  std::string friend_id;
  int answer = 0;
};
BOOST_DESCRIBE_STRUCT(APIFriendAnswerReq, (APIRequest), (friend_id, answer))
using APIFriendAnswerRes = APIResponse;

struct APIFriendDeleteReq : APIRequest {
  std::string friend_id;
};
BOOST_DESCRIBE_STRUCT(APIFriendDeleteReq, (APIRequest), (friend_id))
using APIFriendDeleteRes = APIResponse;

struct APIFriendRequestReceiveAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIFriendRequestReceiveAllReq, (APIRequest), ())
using APIFriendRequestReceiveAllRes = RowsResponse<rows::FriendApplicant>;

struct APIHelperReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIHelperReq, (APIRequest), ())
using APIHelperRes = RowsResponse<rows::Helper>;

struct APICurrentTeamUnitReq : APIRequest {
  std::string target_player_id;
};
BOOST_DESCRIBE_STRUCT(APICurrentTeamUnitReq, (APIRequest), (target_player_id))
using APICurrentTeamUnitRes = RowsResponse<rows::TeamUnit>;

struct APIPlayerFaceookFriendReq : APIRequest {
  std::vector<std::string> facebook_friend_id_list;
};
BOOST_DESCRIBE_STRUCT(APIPlayerFaceookFriendReq, (APIRequest), (facebook_friend_id_list))
using APIPlayerFaceookFriendRes = RowsResponse<rows::SocialFriend>;
