// SPDX-License-Identifier: GPL-3.0-or-later
// Stage, event and raid battles, and the raid lists. The backend's functions do the work.

#include "network/records/raid_records.h"
#include "network/records/stage_records.h"
#include "platform/engine/clog.h"
#include "rules/content/event_function.h"
#include "rules/content/raid_battle_function.h"
#include "rules/content/stage_function.h"
#include "rules/function_command.h"

using namespace rule;

// Turns each battle or raid request into one call of a backend function and answers with its
// reply. Where a parameters type is given in angle brackets, RunFunction gets the whole request
// along with it; elsewhere the method fills the parameters itself or sends none. Two methods await
// the reply themselves: stage_reward to log it, and raid_json to sort rows from refusals. The
// methods keep no state, and only raid_json uses the service it is given.
RuleTask StageFunction::stage_battle_start(APIStageBattleStartReq request, BackendService&) {
  return RunFunction<parameters::StageBattleStart>(BackendFunction::STAGE_BATTLE_START, request);
}

RuleTask StageFunction::stage_battle_end(APIStageBattleEndReq request, BackendService&) {
  // event_battle_end sends the same parameters type, so a change to parameters::BattleEnd reaches
  // both backend functions.
  return RunFunction<parameters::BattleEnd>(BackendFunction::STAGE_BATTLE_END, request);
}

RuleTask StageFunction::stage_continue(APIStageContinueReq request, BackendService&) {
  // parameters::BattleToken also serves event_stage_continue and check_raid_time.
  return RunFunction<parameters::BattleToken>(BackendFunction::STAGE_CONTINUE, request);
}

RuleTask StageFunction::clear_stage_battle(APIClearStageBattleReq request, BackendService&) {
  return RunFunction<parameters::ClearStageBattle>(BackendFunction::CLEAR_STAGE_BATTLE, request);
}

RuleTask StageFunction::stage_reward(APIStageRewardReq request, BackendService&) {
  // Filled by position: the stage and then the difficulty, in the order in which
  // parameters::StageReward declares its fields.
  const parameters::StageReward stage = {request.stage_id, request.difficulty};
  const auto reply = co_await CallFunction(BackendFunction::STAGE_REWARD, json::ToValue(stage));
  // Only a reply that arrived can be printed. PassOn gets the reply in either case, so a failed
  // call also ends there.
  if (reply) CLog::Log("stage_reward " + json::Print(*reply));
  co_return PassOn(reply);
}

RuleTask StageFunction::stage_reward_bonus(APIStageRewardBonusReq request, BackendService&) {
  return RunFunction<parameters::StageReward>(BackendFunction::STAGE_REWARD_BONUS, request);
}

RuleTask EventFunction::event_battle_start(APIEventBattleStartReq request, BackendService&) {
  return RunFunction<parameters::EventBattleStart>(BackendFunction::EVENT_BATTLE_START, request);
}

RuleTask EventFunction::event_battle_end(APIEventBattleEndReq request, BackendService&) {
  // The event calls that end a battle and fetch its reward pass Stream::kOn; the matching stage
  // calls leave that argument out.
  return RunFunction<parameters::BattleEnd>(BackendFunction::EVENT_BATTLE_END, request,
                                            Stream::kOn);
}

// Belongs to StageFunction although it continues an event battle, and takes the same request type
// as stage_continue. Only the backend function differs.
RuleTask StageFunction::event_stage_continue(APIStageContinueReq request, BackendService&) {
  return RunFunction<parameters::BattleToken>(BackendFunction::EVENT_STAGE_CONTINUE, request);
}

RuleTask EventFunction::event_stage_reward(APIEventStageRewardReq request, BackendService&) {
  return RunFunction<parameters::EventStageReward>(BackendFunction::EVENT_STAGE_REWARD, request,
                                                   Stream::kOn);
}

RuleTask RaidBattleFunction::raid_battle_start(APIRaidBattleStartReq request, BackendService&) {
  // Filled by position, so the order of these three values has to follow the fields of
  // parameters::RaidBattleStart.
  const parameters::RaidBattleStart start = {request.raid_uuid, request.player_team,
                                             request.select_friend_id};
  return RunFunction(BackendFunction::RAID_BATTLE_START, json::ToValue(start));
}

RuleTask RaidBattleFunction::raid_battle_end(APIRaidBattleEndReq request, BackendService&) {
  return RunFunction<parameters::RaidBattleEnd>(BackendFunction::RAID_BATTLE_END, request);
}

RuleTask StageFunction::check_raid_time(APICheckRaidTimeReq request, BackendService&) {
  return RunFunction<parameters::BattleToken>(BackendFunction::RAID_CHECK_TIME, request);
}

// This function answers its rows bare, as a list or as one object, unless it refuses.
RuleTask StageFunction::raid_json(APIRaidJsonReq request, BackendService& service) {
  const auto reply = co_await CallFunction(BackendFunction::RAID_JSON,
                                           json::ToValue(parameters::RaidJson{request.raid_id}));
  if (!reply) co_return service.Fail(TemplateText::SOURCE_ERROR);
  // Lists leave here, before the search for a "result" key, which only makes sense for an object.
  if (reply->IsArray()) co_return service.Rows(reply->AsArray());
  // A lone row may lack "result" or hold 0 there, and both go on as a row. For example, {"result":
  // 7} fails with code 7, while an object without that key is answered whole.
  const json::Value* code = reply->Find("result");
  // A refusal passed on as a row would answer 0 and start a raid battle without waves.
  if (code && code->AsInt() != 0) co_return service.Fail(code->AsInt());
  co_return service.Row(*reply);
}

RuleTask StageFunction::raid_all(APIRaidAllReq, BackendService&) {
  return RunFunction(BackendFunction::RAID_ALL);
}

// Shares its request type with raid_all; neither rule reads anything from it.
RuleTask StageFunction::raid_history(APIRaidAllReq, BackendService&) {
  return RunFunction(BackendFunction::RAID_HISTORY);
}

RuleTask StageFunction::raid_reward(APIRaidRewardReq request, BackendService&) {
  return RunFunction(BackendFunction::RAID_REWARD,
                     json::ToValue(parameters::RaidReward{request.level}));
}

RuleTask StageFunction::raid_record(APIRaidRecordReq request, BackendService&) {
  return RunFunction<parameters::RaidRecord>(BackendFunction::RAID_RECORD, request);
}
