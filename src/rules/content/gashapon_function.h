// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/backend_service.h"

// Declares the lottery rules as static methods without state, some answered by a backend function
// and others worked out from title data.
struct APIGashaponAllReq;
struct APIGashaponProbabilityAllReq;
struct APIGashaponProbabilityReq;
struct APIGashaponRarityProbabilityReq;
struct APIGashaponReq;

// The rules of the lottery.
class GashaponFunction {
 public:
  static RuleTask gashapon(APIGashaponReq request, BackendService& service);
  static RuleTask gashapon_all(APIGashaponAllReq request, BackendService& service);
  static RuleTask gashapon_probability(APIGashaponProbabilityReq request, BackendService& service);
  // This rule and the next share ListOdds and differ in the table of weights and in logging.
  // Neither reads its request.
  static RuleTask gashapon_rarity_probability(APIGashaponRarityProbabilityReq request,
                                              BackendService& service);
  static RuleTask gashapon_probability_all(APIGashaponProbabilityAllReq request,
                                           BackendService& service);
};
