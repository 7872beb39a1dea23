// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "network/models/keys.h"
#include "network/models/table.h"

// The gachas and their odds.

namespace rows {

// What a gacha guarantees: this many units of this rarity.
struct GashaponParam {
  int count = 0;
  int rare = 0;
};
BOOST_DESCRIBE_STRUCT(GashaponParam, (), (count, rare))

// One gacha. It is open from start_at until just before end_at, both UTC.
struct GashaponEntry {
  using Param = GashaponParam;

  int id = 0;
  std::string name;
  std::string description;
  int coin = 0;
  int seal = 0;
  int count = 0;
  std::string image_url;
  std::string start_at;
  std::string end_at;
  int order = 0;
  std::string type;
  Param param;
};
BOOST_DESCRIBE_STRUCT(GashaponEntry, (),
                      (id, name, description, coin, seal, count, image_url, start_at, end_at, order,
                       type, param))

// One rarity's weight in the gacha with that id.
struct RarityWeight {
  int id = 0;
  int gashapon = 0;
  int rarity = 0;
  int probability = 0;
  int group = 0;
};
BOOST_DESCRIBE_STRUCT(RarityWeight, (), (id, gashapon, rarity, probability, group))

// One unit's weight in the gacha with that id.
struct UnitWeight {
  int id = 0;
  int gashapon = 0;
  int unit_id = 0;
  int probability = 0;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(UnitWeight, (), (id, gashapon, unit_id, probability, name))

}  // namespace rows

using Gashapon = FieldTable<rows::GashaponEntry, TitleKey::kGashapon>;
using GashaponRarityProbabilityModel =
    FieldTable<rows::RarityWeight, TitleKey::kGashaponRarityProbability>;
using GashaponProbability = FieldTable<rows::UnitWeight, TitleKey::kGashaponProbability>;
