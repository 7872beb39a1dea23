// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "network/models/unit_models.h"
#include "network/records/api_record.h"
#include "network/records/balances.h"
#include "network/records/unit_info.h"

// The player's teams and owned units.

namespace rows {

// One team. A slot holds an owned unit's unique id, or 0.
struct TeamSlots {
  int team_id = 0;
  std::int64_t slot1 = 0;
  std::int64_t slot2 = 0;
  std::int64_t slot3 = 0;
  std::int64_t slot4 = 0;
  std::int64_t slot5 = 0;
  int leader_slot = 0;  // counted from 1

  std::array<std::int64_t, 5> Slots() const { return {slot1, slot2, slot3, slot4, slot5}; }
};
BOOST_DESCRIBE_STRUCT(TeamSlots, (), (team_id, slot1, slot2, slot3, slot4, slot5, leader_slot))

// An owned unit, as replies give it.
struct PlayerUnit {
  std::int64_t id = 0;  // the unique id
  int unit_id = 0;
  int exp = 0;
  int level = 0;
  int sc_count = 0;  // how many copies of itself it has absorbed
};
BOOST_DESCRIBE_STRUCT(PlayerUnit, (), (id, unit_id, exp, level, sc_count))

// An owned unit as the list of all of them writes it: level first, the id last.
struct ListedUnit {
  int level = 0;
  int unit_id = 0;
  int exp = 0;
  int sc_count = 0;
  std::int64_t id = 0;
};
BOOST_DESCRIBE_STRUCT(ListedUnit, (), (level, unit_id, exp, sc_count, id))

// An owned unit as a look-up by ids writes it: the id, then level and kind.
struct AskedUnit {
  std::int64_t id = 0;
  int level = 0;
  int unit_id = 0;
  int exp = 0;
  int sc_count = 0;
};
BOOST_DESCRIBE_STRUCT(AskedUnit, (), (id, level, unit_id, exp, sc_count))

// The grown unit and what is left after paying.
struct Composition {
  using UnitInfo = PlayerUnit;
  using Player = Coins;

  std::vector<UnitInfo> unit_info;
  std::vector<Player> player;
};
BOOST_DESCRIBE_STRUCT(Composition, (), (unit_info, player))

}  // namespace rows

struct APIPlayerTeamAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIPlayerTeamAllReq, (APIRequest), ())
using APIPlayerTeamAllRes = RowsResponse<rows::TeamSlots>;

using APIPlayerTeamRes = RowsResponse<rows::Team>;

// Editing a team that does not exist yet buys it.
struct APIPlayerTeamEditReq : APIRequest {
  int team_id = 0;
  std::int64_t slot1 = 0;
  std::int64_t slot2 = 0;
  std::int64_t slot3 = 0;
  std::int64_t slot4 = 0;
  std::int64_t slot5 = 0;
  int leader_slot = 0;  // counted from 1

  std::array<std::int64_t, 5> Slots() const { return {slot1, slot2, slot3, slot4, slot5}; }
};
BOOST_DESCRIBE_STRUCT(APIPlayerTeamEditReq, (APIRequest),
                      (team_id, slot1, slot2, slot3, slot4, slot5, leader_slot))
using APIPlayerTeamEditRes = RowsResponse<rows::Coins>;

struct APIPlayerProfileUnitIdReq : APIRequest {
  int profile_unit_id = 0;
};
BOOST_DESCRIBE_STRUCT(APIPlayerProfileUnitIdReq, (APIRequest), (profile_unit_id))
using APIPlayerProfileUnitIdRes = APIResponse;

struct APIPlayerUnitAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIPlayerUnitAllReq, (APIRequest), ())
using APIPlayerUnitAllRes = RowsResponse<rows::PlayerUnit>;

struct APIPlayerUnitCompositionReq : APIRequest {
  std::int64_t base_unit = 0;      // grows
  std::int64_t material_unit = 0;  // is used up
  int coin = 0;                    // the price
};
BOOST_DESCRIBE_STRUCT(APIPlayerUnitCompositionReq, (APIRequest), (base_unit, material_unit, coin))
using APIPlayerUnitCompositionRes = RowsResponse<rows::Composition>;

struct APIPlayerUnitSellReq : APIRequest {
  std::int64_t unit_unique_id = 0;
};
BOOST_DESCRIBE_STRUCT(APIPlayerUnitSellReq, (APIRequest), (unit_unique_id))
using APIPlayerUnitSellRes = RowsResponse<rows::Coins>;

struct APIPlayerUnitReq : APIRequest {
  std::string target_player_id;
  std::vector<std::int64_t> unit_unique_id_list;
};
BOOST_DESCRIBE_STRUCT(APIPlayerUnitReq, (APIRequest), (target_player_id, unit_unique_id_list))
using APIPlayerUnitRes = RowsResponse<rows::PlayerUnit>;

struct APIUnitReq : APIRequest {
  std::vector<int> unit_id_list;
};
BOOST_DESCRIBE_STRUCT(APIUnitReq, (APIRequest), (unit_id_list))
using APIUnitRes = RowsResponse<UnitInfo>;
