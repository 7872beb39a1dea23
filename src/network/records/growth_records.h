// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "network/models/growth_models.h"
#include "network/models/stage_models.h"
#include "network/records/api_record.h"

// Upgrades, growth tables and progress lists.

namespace rows {

// An upgrade's new level and what is left after paying.
struct Upgraded {
  std::string player_id;
  std::string type;
  int level = 0;
  int coin = 0;
  int coin_free = 0;
};
BOOST_DESCRIBE_STRUCT(Upgraded, (), (player_id, type, level, coin, coin_free))

// The coins that it takes to leave a level.
struct UpgradePrice {
  int cost = 0;
  int level = 0;
};
BOOST_DESCRIBE_STRUCT(UpgradePrice, (), (level, cost))

// What a number of special compositions adds to stats and to experience given, in percent.
struct CompositionPercent {
  int sc_count = 0;
  int ability_percent = 0;
  int composition_percent = 0;
};
BOOST_DESCRIBE_STRUCT(CompositionPercent, (), (sc_count, ability_percent, composition_percent))

// One line of the older special-composition table.
struct UnitScPercent {
  int sc_count = 0;
  int percent = 0;
};
BOOST_DESCRIBE_STRUCT(UnitScPercent, (), (sc_count, percent))

}  // namespace rows

struct APIPlayerUpgradeReq : APIRequest {
  std::string upgrade_type;  // one of TemplateText::UPGRADE
};
BOOST_DESCRIBE_STRUCT(APIPlayerUpgradeReq, (APIRequest), (upgrade_type))
using APIPlayerUpgradeRes = RowsResponse<rows::Upgraded>;

struct APIPlayerUpgradeLevelAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIPlayerUpgradeLevelAllReq, (APIRequest), ())
using APIPlayerUpgradeLevelAllRes = RowsResponse<rows::UpgradeLevel>;

struct APIUpgradeAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIUpgradeAllReq, (APIRequest), ())
using APIUpgradeAllRes = RowsResponse<rows::UpgradeStep>;

struct APIPlayerUpgradePriceAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIPlayerUpgradePriceAllReq, (APIRequest), ())
using APIPlayerUpgradePriceAllRes = RowsResponse<rows::UpgradePrice>;

struct APICompositionRareExpAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APICompositionRareExpAllReq, (APIRequest), ())
using APICompositionRareExpAllRes = RowsResponse<rows::RareExp>;

struct APICompositionScPercentAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APICompositionScPercentAllReq, (APIRequest), ())
using APICompositionScPercentAllRes = RowsResponse<rows::CompositionPercent>;

struct APIUnitScPercentReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIUnitScPercentReq, (APIRequest), ())
using APIUnitScPercentRes = RowsResponse<rows::UnitScPercent>;

struct APIPlayerExpAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIPlayerExpAllReq, (APIRequest), ())
using APIPlayerExpAllRes = RowsResponse<rows::ExpTotal>;

struct APIPlayerStageClearInfoReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIPlayerStageClearInfoReq, (APIRequest), ())
using APIPlayerStageClearInfoRes = RowsResponse<rows::ClearedStage>;

struct APIPlayerTreasureAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIPlayerTreasureAllReq, (APIRequest), ())
namespace rows {

// A treasure piece as the list of them gives it; which player it was found from stays stored.
struct HeldTreasure {
  int small_treasure = 0;
  int count = 0;
};
BOOST_DESCRIBE_STRUCT(HeldTreasure, (), (small_treasure, count))

}  // namespace rows

using APIPlayerTreasureAllRes = RowsResponse<rows::HeldTreasure>;
