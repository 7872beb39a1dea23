// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/content/friend_function.h"

#include "network/records/friend_records.h"
#include "rules/function_command.h"

using namespace rule;

RuleTask FriendFunction::friend_all(APIFriendAllReq, BackendService&) {
  return RunFunction(BackendFunction::FRIEND_ALL);
}

RuleTask FriendFunction::helper(APIHelperReq, BackendService&) {
  return RunFunction(BackendFunction::HELPER, json::Object(), Stream::kOn);
}

RuleTask FriendFunction::friend_request(APIFriendRequestReq request, BackendService&) {
  const parameters::FriendRequest parameter = {request.request_type, request.target};
  return RunFunction(BackendFunction::FRIEND_REQUEST, json::ToValue(parameter), Stream::kOn);
}

// The function's code is passed on, so that a friend leaves the list only once the server has
// let them go; a removal that failed must not look done.
RuleTask FriendFunction::friend_delete(APIFriendDeleteReq request, BackendService&) {
  return RunFunction<parameters::FriendRemove>(BackendFunction::FRIEND_REMOVE, request,
                                               Stream::kOn);
}

RuleTask FriendFunction::current_team_unit(APICurrentTeamUnitReq request, BackendService&) {
  return RunFunction<parameters::CurrentTeamUnit>(BackendFunction::CURRENT_TEAM_UNIT, request,
                                                  Stream::kOn);
}
