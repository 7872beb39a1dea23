// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "network/models/keys.h"
#include "network/models/table.h"
#include "platform/json/value.h"

// Stages, event stages and treasures, and the player's progress in them.

namespace rows {

// One stage at one difficulty.
struct Stage {
  int id = 0;  // the number by which the client knows the stage
  int unit_failed_exp = 0;
  int stage_id = 0;
  int player_failed_exp = 0;
  int player_succeed_exp = 0;
  int player_succeed_coin = 0;
  int unit_succeed_exp = 0;
  int difficulty = 0;
  int state = 0;
  int playerlevel = 0;
  std::string stage_json;  // the enemy waves
  std::string place_name;
};
BOOST_DESCRIBE_STRUCT(Stage, (),
                      (id, unit_failed_exp, stage_id, player_failed_exp, player_succeed_exp,
                       player_succeed_coin, unit_succeed_exp, difficulty, state, playerlevel,
                       stage_json, place_name))

// A big treasure: five pieces that together give a bonus.
struct TreasureSet {
  int ID = 0;
  int area = 0;
  std::string name;
  int value = 0;  // percent
  int func = 0;   // a Define::TreasureFuncType
  int difficulty = 0;
  std::string event_id;
  int small_treasure_1 = 0;
  int small_treasure_2 = 0;
  int small_treasure_3 = 0;
  int small_treasure_4 = 0;
  int small_treasure_5 = 0;
  std::string desc;

  std::array<int, 5> Pieces() const {
    return {small_treasure_1, small_treasure_2, small_treasure_3, small_treasure_4,
            small_treasure_5};
  }
};
BOOST_DESCRIBE_STRUCT(TreasureSet, (),
                      (ID, area, name, value, func, difficulty, event_id, small_treasure_1,
                       small_treasure_2, small_treasure_3, small_treasure_4, small_treasure_5,
                       desc))

// A small treasure.
struct TreasurePiece {
  int id = 0;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(TreasurePiece, (), (id, name))

// Both treasure tables.
struct Treasures {
  using BigTreasure = TreasureSet;
  using SmallTreasure = TreasurePiece;

  std::vector<BigTreasure> big_treasures;
  std::vector<SmallTreasure> small_treasures;
};
BOOST_DESCRIBE_STRUCT(Treasures, (), (big_treasures, small_treasures))

// A piece that a stage drops, with a chance of rate in max_rate.
struct TreasureDrop {
  int id = 0;
  int stage_id = 0;
  int difficulty = 0;
  int max_rate = 0;
  int rate = 0;
  int treasure_id = 0;
};
BOOST_DESCRIBE_STRUCT(TreasureDrop, (), (id, stage_id, difficulty, max_rate, rate, treasure_id))

// An event and the date texts between which it is open.
struct EventStageEntry {
  int id = 0;
  int event_id = 0;
  std::string event_name;
  std::string event_image_name;
  std::string detail_image_url;
  std::string event_link;
  int is_show = 0;
  std::string start_date;
  std::string end_date;
  std::string title_msg_key;
  std::string msg_key;
};
BOOST_DESCRIBE_STRUCT(EventStageEntry, (),
                      (id, event_id, event_name, event_image_name, detail_image_url, event_link,
                       is_show, start_date, end_date, title_msg_key, msg_key))

// One battle of an event.
struct EventStep {
  int id = 0;
  int event_id = 0;
  int step_id = 0;
  json::Value battle_json;  // the enemy waves
  int player_succeed_coin = 0;
  int player_succeed_exp = 0;
  int player_failed_exp = 0;
  int unit_failed_exp = 0;
  int unit_succeed_exp = 0;
  std::string image_url;
};
BOOST_DESCRIBE_STRUCT(EventStep, (),
                      (id, event_id, step_id, battle_json, player_succeed_coin, player_succeed_exp,
                       player_failed_exp, unit_failed_exp, unit_succeed_exp, image_url))

// A piece that the player has found.
struct OwnedTreasure {
  int small_treasure = 0;
  int count = 0;
  int p_id = 0;
};
BOOST_DESCRIBE_STRUCT(OwnedTreasure, (), (small_treasure, count, p_id))

// A stage that the player has cleared at this difficulty.
struct ClearedStage {
  int difficulty = 0;
  int stage_id = 0;
};
BOOST_DESCRIBE_STRUCT(ClearedStage, (), (difficulty, stage_id))

// How far the player is in one event.
struct EventProgress {
  int event_id = 0;
  int step_id = 0;  // the highest step cleared, or 0
  int clear_count = 0;
};
BOOST_DESCRIBE_STRUCT(EventProgress, (), (event_id, step_id, clear_count))

// One battle that the player has started.
struct LoggedBattle {
  std::string battle_token;
  std::string battle_type;
  std::string battle_status;
  std::string stage_id;
  int difficulty = 0;
  std::string use_item;
  std::string player_team;
  int continue_count = 0;
};
BOOST_DESCRIBE_STRUCT(LoggedBattle, (),
                      (battle_token, battle_type, battle_status, stage_id, difficulty, use_item,
                       player_team, continue_count))

}  // namespace rows

using PlayerTreasureModel = FieldTable<rows::OwnedTreasure, UserKey::kTreasure>;
using StageClear = FieldTable<rows::ClearedStage, UserKey::kStageStepClear>;
using PlayerEventStageStepClear = FieldTable<rows::EventProgress, UserKey::kEventStageStepClear>;
using PlayerStageBattleLog = FieldTable<rows::LoggedBattle, UserKey::kStageBattleLog>;

using StageModel = FieldsTable<rows::Stage, TitleKey::kStage>;
using BigTreasure = FieldsTable<rows::TreasureSet, TitleKey::kBigTreasure>;
using SmallTreasure = FieldTable<rows::TreasurePiece, TitleKey::kSmallTreasure>;
using TreasureModel = FieldTable<rows::Treasures>;
using StageTreasure = FieldTable<rows::TreasureDrop, TitleKey::kStageTreasure>;
using EventStage = FieldTable<rows::EventStageEntry, TitleKey::kEventStage>;
using EventStageStep = FieldTable<rows::EventStep, TitleKey::kEventStageStep>;
