// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "network/records/api_record.h"
#include "network/records/balances.h"

// The gachas: their list, draws and odds.

namespace rows {

// One gacha on offer.
struct GashaponOffer {
  int id = 0;
  std::string name;
  int coin = 0;
  int seal = 0;
  int count = 0;  // units per draw
  std::string description;
  std::string image_url;
  std::string start_at;
  std::string end_at;
  bool paid = false;
  int movie = 0;  // the draw that a video pays for: 1 normal, 2 premium, otherwise none
};
BOOST_DESCRIBE_STRUCT(GashaponOffer, (),
                      (id, name, coin, seal, count, description, image_url, start_at, end_at, paid,
                       movie))

// All gachas on offer, and the ids of those that are events.
struct GashaponList {
  using GashInfo = GashaponOffer;

  std::vector<GashInfo> list;
  std::vector<int> event_list;
};
BOOST_DESCRIBE_STRUCT(GashaponList, (), (list, event_list))

// One unit that was drawn.
struct DrawnUnit {
  std::int64_t unit_unique_id = 0;
  int unit_id = 0;
  int level = 0;
};
BOOST_DESCRIBE_STRUCT(DrawnUnit, (), (unit_unique_id, unit_id, level))

// The balances after a draw, and its units.
struct Draw {
  using Player = Balances;
  using Gashapon = DrawnUnit;

  std::vector<Player> player;
  std::vector<Gashapon> gashpon;
};
BOOST_DESCRIBE_STRUCT(Draw, (), (player, gashpon))

// How many units a rarity holds, and how likely it is.
struct RarityRate {
  int count = 0;
  double rate = 0;
  int rarity = 0;
};
BOOST_DESCRIBE_STRUCT(RarityRate, (), (count, rate, rarity))

// One rarity's weight in the gacha of that name.
struct RarityOdds {
  int id = 0;
  std::string gashapon;
  int rarity = 0;
  int probability = 0;
  int group = 0;
  int order = 0;
};
BOOST_DESCRIBE_STRUCT(RarityOdds, (), (id, gashapon, rarity, probability, group, order))

// One unit's weight in the gacha of that name.
struct UnitOdds {
  int id = 0;
  std::string gashapon;
  int unit_id = 0;
  int probability = 0;
  int order = 0;
};
BOOST_DESCRIBE_STRUCT(UnitOdds, (), (id, gashapon, unit_id, probability, order))

}  // namespace rows

struct APIGashaponAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIGashaponAllReq, (APIRequest), ())
using APIGashaponAllRes = RowsResponse<rows::GashaponList>;

struct APIGashaponReq : APIRequest {
  int gashapon_id = 0;
  bool reward_video = false;  // the free draw for watching a video
};
BOOST_DESCRIBE_STRUCT(APIGashaponReq, (APIRequest), (gashapon_id, reward_video))
using APIGashaponRes = RowsResponse<rows::Draw>;

struct APIGashaponProbabilityReq : APIRequest {
  int gashapon_id = 0;
};
BOOST_DESCRIBE_STRUCT(APIGashaponProbabilityReq, (APIRequest), (gashapon_id))
using APIGashaponProbabilityRes = RowsResponse<rows::RarityRate>;

struct APIGashaponRarityProbabilityReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIGashaponRarityProbabilityReq, (APIRequest), ())
using APIGashaponRarityProbabilityRes = RowsResponse<rows::RarityOdds>;

struct APIGashaponProbabilityAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIGashaponProbabilityAllReq, (APIRequest), ())
using APIGashaponProbabilityAllRes = RowsResponse<rows::UnitOdds>;
