// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "network/models/stage_models.h"
#include "network/records/api_record.h"
#include "network/records/reward.h"

// The lists behind the map and the event lobby.

namespace rows {

// One thing that a stage can drop.
struct RewardId {
  int reward_id = 0;
};
BOOST_DESCRIBE_STRUCT(RewardId, (), (reward_id))

// One stage at one difficulty.
struct StageState {
  int stage_id = 0;
  int difficulty = 0;
  int state = 0;
  std::string place_name;
  int playerlevel = 0;  // the player level that it asks for
};
// Written difficulty first, the key order that the stage list's readers are given.
BOOST_DESCRIBE_STRUCT(StageState, (), (difficulty, stage_id, state, place_name, playerlevel))

// Where a treasure piece can be found.
struct TreasurePosition {
  int difficulty = 0;
  int stage_id = 0;
  int treasure_id = 0;
};
BOOST_DESCRIBE_STRUCT(TreasurePosition, (), (difficulty, stage_id, treasure_id))

// A stage's enemy waves.
struct StageJson {
  std::string stage_json;
};
BOOST_DESCRIBE_STRUCT(StageJson, (), (stage_json))

// The same, as an element of the title table "stage".
struct StageJsonEntry {
  int id = 0;
  std::string stage_json;
  int difficulty = 0;
};
BOOST_DESCRIBE_STRUCT(StageJsonEntry, (), (id, stage_json, difficulty))

// The enemy waves of an event step, the endless battle or a friend battle.
struct BattleJson {
  std::string battle_json;
};
BOOST_DESCRIBE_STRUCT(BattleJson, (), (battle_json))

// The same, as an element of the title table "event_stage_step".
struct BattleJsonEntry {
  int event_id = 0;
  int step_id = 0;
  std::string battle_json;
};
BOOST_DESCRIBE_STRUCT(BattleJsonEntry, (), (event_id, step_id, battle_json))

// An event that is open.
struct OpenEventStage {
  int event_id = 0;
  std::string event_name;
  std::string event_image_name;
  std::string event_end_at;
  std::string event_start_at;
};
BOOST_DESCRIBE_STRUCT(OpenEventStage, (),
                      (event_id, event_name, event_image_name, event_end_at, event_start_at))

// An event step that is open to the player.
struct OpenEventStep {
  int event_id = 0;
  int step_id = 0;
  std::string image_url;
};
BOOST_DESCRIBE_STRUCT(OpenEventStep, (), (event_id, step_id, image_url))

// How an event presents itself.
struct EventPresentation {
  int event_id = 0;
  std::string event_link;
  std::string detail_image_url;
  std::string event_name;
  std::string event_image_url;
};
BOOST_DESCRIBE_STRUCT(EventPresentation, (),
                      (event_id, event_link, detail_image_url, event_name, event_image_url))

// One event and its steps.
struct EventStageDetail {
  using StepInfo = OpenEventStep;
  using DetailInfo = EventPresentation;

  std::vector<StepInfo> step_info;
  std::vector<DetailInfo> detail_info;
};
BOOST_DESCRIBE_STRUCT(EventStageDetail, (), (step_info, detail_info))

}  // namespace rows

struct APIStageRewardReq : APIRequest {
  int stage_id = 0;
  int difficulty = 0;
};
BOOST_DESCRIBE_STRUCT(APIStageRewardReq, (APIRequest), (stage_id, difficulty))
using APIStageRewardRes = RowsResponse<rows::RewardId>;

struct APIStageRewardBonusReq : APIRequest {
  int stage_id = 0;
  int difficulty = 0;
};
BOOST_DESCRIBE_STRUCT(APIStageRewardBonusReq, (APIRequest), (stage_id, difficulty))
using APIStageRewardBonusRes = RowsResponse<NetworkCommClass::Reward>;

struct APIEventStageRewardReq : APIRequest {
  int event_id = 0;
  int step_id = 0;
};
BOOST_DESCRIBE_STRUCT(APIEventStageRewardReq, (APIRequest), (event_id, step_id))
using APIEventStageRewardRes = RowsResponse<rows::RewardId>;

struct APIStageStateAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIStageStateAllReq, (APIRequest), ())
using APIStageStateAllRes = RowsResponse<rows::StageState>;

struct APITreasureAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APITreasureAllReq, (APIRequest), ())
using APITreasureAllRes = RowsResponse<rows::Treasures>;

// Nothing sends or reads this one; it shares the table's row, whose id is spelt ID.
using APIBigTreasureRes = RowsResponse<rows::TreasureSet>;
using APISmallTreasureRes = RowsResponse<rows::TreasurePiece>;

struct APITeasureFindPositionReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APITeasureFindPositionReq, (APIRequest), ())
using APITeasureFindPositionRes = RowsResponse<rows::TreasurePosition>;

struct APIStageJsonReq : APIRequest {
  int stage_id = 0;
  int difficulty = 0;
};
BOOST_DESCRIBE_STRUCT(APIStageJsonReq, (APIRequest), (stage_id, difficulty))
using APIStageJsonRes = RowsResponse<rows::StageJson>;

using APIStageJsonAllRes = RowsResponse<rows::StageJsonEntry>;

struct APIEventStageJsonReq : APIRequest {
  int event_id = 0;
  int step_id = 0;
};
BOOST_DESCRIBE_STRUCT(APIEventStageJsonReq, (APIRequest), (event_id, step_id))
using APIEventStageJsonRes = RowsResponse<rows::BattleJson>;

struct APIEventStageStepAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIEventStageStepAllReq, (APIRequest), ())
using APIEventStageStepAllRes = RowsResponse<rows::BattleJsonEntry>;

struct APIEventStageAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIEventStageAllReq, (APIRequest), ())
using APIEventStageAllRes = RowsResponse<rows::OpenEventStage>;

struct APIEventStageDetailReq : APIRequest {
  int event_id = 0;
};
BOOST_DESCRIBE_STRUCT(APIEventStageDetailReq, (APIRequest), (event_id))
using APIEventStageDetailRes = RowsResponse<rows::EventStageDetail>;
