// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/backend_service.h"

struct APIGcmIdRegistReq;

// The rule that registers the device for push messages.
class PushMessageFunction {
 public:
  static RuleTask gcm_id_regist(APIGcmIdRegistReq request, BackendService& service);
};
