// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/backend_service.h"

struct APIGiftReceiveReq;

// The rule that opens gifts.
class GiftFunction {
 public:
  static RuleTask gift_receive(APIGiftReceiveReq request, BackendService& service);
};
