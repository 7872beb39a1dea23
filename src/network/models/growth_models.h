// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "network/models/keys.h"
#include "network/models/table.h"

// Experience, composition and upgrades.

namespace rows {

// One level of an experience table, which is in ascending order.
struct ExpLevel {
  int total = 0;  // the experience at which the level is reached
  int level = 0;
  int exp = 0;
};
BOOST_DESCRIBE_STRUCT(ExpLevel, (), (total, level, exp))

// The total alone.
struct ExpTotal {
  int total = 0;
};
BOOST_DESCRIBE_STRUCT(ExpTotal, (), (total))

// The experience that a material unit of this rarity gives.
struct RareExp {
  int rare = 0;
  int exp = 0;
};
BOOST_DESCRIBE_STRUCT(RareExp, (), (rare, exp))

// What a number of special compositions adds to stats, in percent.
struct ScPercent {
  int sc_count = 0;
  int ability_percent = 0;
};
BOOST_DESCRIBE_STRUCT(ScPercent, (), (sc_count, ability_percent))

// What one upgrade level costs and gives.
struct UpgradeStep {
  int cost = 0;
  int level = 0;
  int sigen_speed = 0;
  int sigen_min = 0;
  int sigen_max = 0;
  int tower_hp = 0;
  int missile_pw = 0;
};
BOOST_DESCRIBE_STRUCT(UpgradeStep, (),
                      (cost, level, sigen_speed, sigen_min, sigen_max, tower_hp, missile_pw))

// The player's level in one upgrade.
struct UpgradeLevel {
  std::string type;  // one of TemplateText::UPGRADE
  int level = 0;
};
BOOST_DESCRIBE_STRUCT(UpgradeLevel, (), (type, level))

// The same as a purchase writes it back, its level first.
struct PaidUpgrade {
  int level = 0;
  std::string type;  // one of TemplateText::UPGRADE
};
BOOST_DESCRIBE_STRUCT(PaidUpgrade, (), (level, type))

}  // namespace rows

using PlayerUpgrade = FieldTable<rows::PaidUpgrade, UserKey::kUpgrade>;
using PlayerUpgradeLevelModel = FieldTable<rows::UpgradeLevel, UserKey::kUpgrade>;

// Read with TitleKey::kUnitExpMaster or TitleKey::kPlayerExp.
using TitleDataExpMaster = FieldTable<rows::ExpLevel>;
using UnitExpModel = FieldTable<rows::ExpLevel, TitleKey::kUnitExpMaster>;
using PlayerExpModel = FieldTable<rows::ExpTotal, TitleKey::kPlayerExp>;
using CompositionRareExp = FieldTable<rows::RareExp, TitleKey::kCompositionRareExp>;
using CompositionUnitScPercent = FieldsTable<rows::ScPercent, TitleKey::kCompositionUnitScPercent>;
using Upgrade = FieldTable<rows::UpgradeStep, TitleKey::kUpgrade>;
