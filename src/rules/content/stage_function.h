// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/backend_service.h"

// The requests are only named here, which is enough to declare methods that take them by value. A
// source file that defines or calls one of these methods has to include the full type.
struct APICheckRaidTimeReq;
struct APIClearStageBattleReq;
struct APIEventStageAllReq;
struct APIEventStageDetailReq;
struct APIForceDisconnectReq;
struct APIRaidAllReq;
struct APIRaidJsonReq;
struct APIRaidRecordReq;
struct APIRaidRewardReq;
struct APIStageBattleEndReq;
struct APIStageBattleStartReq;
struct APIStageContinueReq;
struct APIStageRewardBonusReq;
struct APIStageRewardReq;
struct APIStageStateAllReq;
struct APITeasureFindPositionReq;
struct APITreasureAllReq;

// The rules for stages, event stages, treasures and the raid lists.
class StageFunction {
 public:
  static RuleTask stage_state_all(APIStageStateAllReq request, BackendService& service);
  // Answers with a single row that holds both the big and the small treasures.
  static RuleTask treasure_all(APITreasureAllReq request, BackendService& service);
  static RuleTask treasure_find_position(APITeasureFindPositionReq request,
                                         BackendService& service);
  static RuleTask stage_reward(APIStageRewardReq request, BackendService& service);
  static RuleTask stage_battle_start(APIStageBattleStartReq request, BackendService& service);
  static RuleTask stage_battle_end(APIStageBattleEndReq request, BackendService& service);
  static RuleTask event_stage_all(APIEventStageAllReq request, BackendService& service);
  // More than a lookup: it also sets the current event step in UserInfoManager and writes the
  // player's progress, with a new entry for an event opened for the first time.
  static RuleTask event_stage_detail(APIEventStageDetailReq request, BackendService& service);
  // Takes the same request type as stage_continue, so the compiler does not notice when the two
  // are mixed up.
  static RuleTask event_stage_continue(APIStageContinueReq request, BackendService& service);
  static RuleTask stage_continue(APIStageContinueReq request, BackendService& service);
  static RuleTask clear_stage_battle(APIClearStageBattleReq request, BackendService& service);
  static RuleTask raid_all(APIRaidAllReq request, BackendService& service);
  static RuleTask raid_record(APIRaidRecordReq request, BackendService& service);
  static RuleTask raid_reward(APIRaidRewardReq request, BackendService& service);
  static RuleTask raid_json(APIRaidJsonReq request, BackendService& service);
  static RuleTask check_raid_time(APICheckRaidTimeReq request, BackendService& service);
  // Shares its request type with raid_all; only the method's name tells the two apart.
  static RuleTask raid_history(APIRaidAllReq request, BackendService& service);
  static RuleTask force_disconnect(APIForceDisconnectReq request, BackendService& service);
  static RuleTask stage_reward_bonus(APIStageRewardBonusReq request, BackendService& service);
};
