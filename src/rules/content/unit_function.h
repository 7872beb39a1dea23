// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/backend_service.h"

// Declares the static rules that answer requests about units, each a coroutine that the caller
// awaits for its result. The request types are only named ahead here and are passed by value, so
// code that defines or calls a rule must include their full definitions.
struct APIPlayerUnitReq;
struct APIUnitAllReq;
struct APIUnitExpAllReq;
struct APIUnitGrowTypeValueAllReq;
struct APIUnitLeaderSkillAllReq;
struct APIUnitReq;
struct APIUnitSellPriceAllReq;

// The rules that read the unit tables.
class UnitFunction {
 public:
  static RuleTask unit_all(APIUnitAllReq request, BackendService& service);
  static RuleTask unit(APIUnitReq request, BackendService& service);
  static RuleTask unit_exp_all(APIUnitExpAllReq request, BackendService& service);
  static RuleTask unit_grow_type_value_all(APIUnitGrowTypeValueAllReq request,
                                           BackendService& service);
  // The ids asked for are those of owned units, while unit takes the ids of kinds of unit in the
  // master table.
  static RuleTask player_unit(APIPlayerUnitReq request, BackendService& service);
  static RuleTask unit_sell_price_all(APIUnitSellPriceAllReq request, BackendService& service);
  static RuleTask unit_leader_skill_all(APIUnitLeaderSkillAllReq request, BackendService& service);
};
