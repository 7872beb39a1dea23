// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/backend_service.h"

// Declares the event rules as static methods, so no object carries state between calls; the
// request types are only named here, and a definition or a caller needs them complete.
struct APIEventAllReq;
struct APIEventBattleEndReq;
struct APIEventBattleStartReq;
struct APIEventStageRewardReq;
struct APIGetNewsReq;
struct APINoticeAllReq;
struct APIScCommValuseReq;

// The rules for events, event battles, notices, news and the common values.
class EventFunction {
 public:
  static RuleTask sc_comm_value(APIScCommValuseReq request, BackendService& service);
  static RuleTask notice_all(APINoticeAllReq request, BackendService& service);
  // This rule and the next two are defined in battle_rules.cpp, beside the stage battles, and pass
  // their requests to backend functions.
  static RuleTask event_battle_start(APIEventBattleStartReq request, BackendService& service);
  static RuleTask event_battle_end(APIEventBattleEndReq request, BackendService& service);
  static RuleTask event_stage_reward(APIEventStageRewardReq request, BackendService& service);
  static RuleTask event_all(APIEventAllReq request, BackendService& service);
  static RuleTask get_news(APIGetNewsReq request, BackendService& service);
};
