// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/content/gift_function.h"

#include "network/records/gift_records.h"
#include "rules/function_command.h"

// Sends the gift ids of a request to the backend's GIFT_RECEIVE.
RuleTask GiftFunction::gift_receive(APIGiftReceiveReq request, BackendService&) {
  json::Value parameter = json::ToValue(parameters::GiftReceive{request.gift_id, request.gift_ids});
  // Without this, a request for a single gift would also carry an empty gift_ids list.
  if (request.gift_ids.empty()) parameter.Erase("gift_ids");
  return rule::RunFunction(BackendFunction::GIFT_RECEIVE, parameter);
}
