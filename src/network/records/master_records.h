// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "network/models/growth_models.h"
#include "network/models/system_models.h"
#include "network/models/unit_models.h"
#include "network/records/api_record.h"
#include "network/records/unit_info.h"
#include "platform/time/date_time.h"

// What start-up loads: the master tables, the version check, the clock and the archive list.

namespace rows {

// A unit's special ability and its three parameters.
struct UnitSpecial {
  int unit_id = 0;
  int type = 0;
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
};
BOOST_DESCRIBE_STRUCT(UnitSpecial, (), (unit_id, type, value1, value2, value3))

// The two sets of loading tips.
struct TipSets {
  // Both sets travel in a single row, so a reader takes the lists out of that row instead of
  // treating each row as a tip.
  std::vector<Tip> tip1;
  std::vector<Tip> tip2;
};
BOOST_DESCRIBE_STRUCT(TipSets, (), (tip1, tip2))

// Whether this version may still play.
struct VersionCheck {
  // False until filled in, so a row without the flag reads as a version that may not play. The
  // member's spelling is also its described name, and renaming it changes the key.
  bool isLatestVersion = false;
};
BOOST_DESCRIBE_STRUCT(VersionCheck, (), (isLatestVersion))

// The backend's clock.
struct ServerTime {
  // The zero defaults are no calendar date, as months and days count from 1. Fill the record
  // before calling ToUtc.
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;

  // Passes the parts year first, unlike the described order below. All six are ints, so a swapped
  // pair would still compile: day 5, month 3, year 2024 must arrive as Utc(2024, 3, 5, ...).
  DateTime ToUtc() const { return DateTime::Utc(year, month, day, hour, minute, second); }
};
// Written day first, the key order that the clock's readers have always been given.
BOOST_DESCRIBE_STRUCT(ServerTime, (), (day, month, year, hour, minute, second))

// One downloadable archive.
struct Archive {
  int version = 0;
  std::string path;
  // An int would end at 2,147,483,647, which a large archive could pass.
  std::int64_t filesize = 0;
};
BOOST_DESCRIBE_STRUCT(Archive, (), (version, path, filesize))

}  // namespace rows

struct APIUnitAllReq : APIRequest {};
// The request adds no fields, but naming APIRequest as its base lets reflection reach the
// inherited ones. The other empty requests below do the same.
BOOST_DESCRIBE_STRUCT(APIUnitAllReq, (APIRequest), ())
using APIUnitAllRes = RowsResponse<UnitInfo>;

// The answer shares its row type with the player's experience table, so a change to rows::ExpTotal
// affects both.
struct APIUnitExpAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIUnitExpAllReq, (APIRequest), ())
using APIUnitExpAllRes = RowsResponse<rows::ExpTotal>;

struct APIUnitGrowTypeValueAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIUnitGrowTypeValueAllReq, (APIRequest), ())
using APIUnitGrowTypeValueAllRes = RowsResponse<rows::GrowType>;

struct APIUnitLeaderSkillAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIUnitLeaderSkillAllReq, (APIRequest), ())
using APIUnitLeaderSkillAllRes = RowsResponse<rows::LeaderSkill>;

struct APIUnitSellPriceAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIUnitSellPriceAllReq, (APIRequest), ())
using APIUnitSellPriceAllRes = RowsResponse<rows::SellPrice>;

struct APIUnitSpecialAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIUnitSpecialAllReq, (APIRequest), ())
using APIUnitSpecialAllRes = RowsResponse<rows::UnitSpecial>;

struct APIScCommValuseReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIScCommValuseReq, (APIRequest), ())
using APIScCommValuseRes = RowsResponse<rows::CommonValues>;

struct APITipAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APITipAllReq, (APIRequest), ())
using APITipAllRes = RowsResponse<rows::TipSets>;

struct APIDestinationReq : APIRequest {
  std::string version;
};
BOOST_DESCRIBE_STRUCT(APIDestinationReq, (APIRequest), (version))
using APIDestinationRes = RowsResponse<rows::VersionCheck>;

struct APIServerTimeReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIServerTimeReq, (APIRequest), ())
using APIServerTimeRes = RowsResponse<rows::ServerTime>;

struct APIAssetbundleAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIAssetbundleAllReq, (APIRequest), ())
using APIAssetbundleAllRes = RowsResponse<rows::Archive>;
