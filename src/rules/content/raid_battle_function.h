// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/backend_service.h"

struct APIRaidBattleEndReq;
struct APIRaidBattleStartReq;

// The rules that start and end a raid battle.
class RaidBattleFunction {
 public:
  static RuleTask raid_battle_start(APIRaidBattleStartReq request, BackendService& service);
  static RuleTask raid_battle_end(APIRaidBattleEndReq request, BackendService& service);
};
