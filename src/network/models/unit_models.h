// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "network/models/keys.h"
#include "network/models/table.h"
#include "network/records/unit_info.h"

// Owned units and teams, and the title tables about units.

namespace rows {

// One unit that the player owns.
struct OwnedUnit {
  int unit_id = 0;
  int level = 0;
  int exp = 0;
  int sc_count = 0;  // how many copies of itself it has absorbed
  int id = 0;        // the unique id
};
BOOST_DESCRIBE_STRUCT(OwnedUnit, (), (unit_id, level, exp, sc_count, id))

// One team. A slot holds an owned unit's unique id, or 0.
struct Team {
  int team_id = 1;
  int leader_slot = 1;  // counted from 1
  std::vector<std::int64_t> slot = {0, 0, 0, 0, 0};
};
BOOST_DESCRIBE_STRUCT(Team, (), (team_id, leader_slot, slot))

// The same as the team list reads it, where a missing number stays 0.
struct ListedTeam {
  std::vector<std::int64_t> slot = {0, 0, 0, 0, 0};
  int team_id = 0;
  int leader_slot = 0;
};
BOOST_DESCRIBE_STRUCT(ListedTeam, (), (slot, team_id, leader_slot))

// The coins paid for a unit of this rarity and level.
struct SellPrice {
  int rare = 0;
  int level = 0;
  int price = 0;
};
BOOST_DESCRIBE_STRUCT(SellPrice, (), (rare, level, price))

// The exponent of a growth curve.
struct GrowType {
  int grow_type = 0;
  double grow_value = 0;
};
BOOST_DESCRIBE_STRUCT(GrowType, (), (grow_type, grow_value))

// A leader skill and the range of its effect.
struct LeaderSkill {
  int id = 0;
  int type = 0;  // a Define::LeaderSkillType
  double min = 0;
  double max = 0;
  double cool_time = 0;
  double active_time = 0;
  std::string desc;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(LeaderSkill, (), (id, type, min, max, cool_time, active_time, desc, name))

}  // namespace rows

using PlayerUnitModel = FieldTable<rows::OwnedUnit, UserKey::kUnit>;
using PlayerTeamModel = FieldTable<rows::Team, UserKey::kTeam>;
using TeamModel = FieldTable<rows::ListedTeam, UserKey::kTeam>;

using TitleDataUnitModel = FieldsTable<UnitInfo, TitleKey::kUnit>;
using UnitModel = TitleDataUnitModel;
using TitleDataUnitSellPrice = FieldTable<rows::SellPrice, TitleKey::kUnitSellPrice>;
using UnitSellPriceModel = TitleDataUnitSellPrice;
using UnitGrowTypeValueModel = FieldTable<rows::GrowType, TitleKey::kUnitGrowTypeValue>;
using UnitLeaderSkillModel = FieldTable<rows::LeaderSkill, TitleKey::kUnitLeaderSkill>;
