// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/content/push_message_function.h"

#include "network/records/account_records.h"
#include "platform/engine/clog.h"
#include "rules/rule_frame.h"

// A token that could not be stored is offered again at the next sign-in.
RuleTask PushMessageFunction::gcm_id_regist(APIGcmIdRegistReq request, BackendService& service) {
  if (co_await rule::Write({{UserKey::kPushToken, request.gcm_id}}))
    CLog::Log("update push_token success");
  co_return service.Succeed();
}
