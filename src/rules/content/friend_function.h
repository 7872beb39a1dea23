// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/backend_service.h"

// Declares the friend rules as static methods without state, each of which hands its request's
// data, if it uses any, to one backend function.
struct APICurrentTeamUnitReq;
struct APIFriendAllReq;
struct APIFriendDeleteReq;
struct APIFriendRequestReq;
struct APIHelperReq;

// The rules for friends and helpers.
class FriendFunction {
 public:
  // Nothing in the request is read; the same holds for helper.
  static RuleTask friend_all(APIFriendAllReq request, BackendService& service);
  static RuleTask friend_request(APIFriendRequestReq request, BackendService& service);
  static RuleTask friend_delete(APIFriendDeleteReq request, BackendService& service);
  static RuleTask helper(APIHelperReq request, BackendService& service);
  static RuleTask current_team_unit(APICurrentTeamUnitReq request, BackendService& service);
};
