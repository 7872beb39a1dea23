// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/baked_tables.h"

#include "network/models/shop_models.h"
#include "network/models/unit_models.h"
#include "platform/storage/files.h"
#include "platform/storage/install_folder.h"
#include "platform/text/strings.h"
#include "platform/time/date_time.h"

namespace tables {
namespace {

// Loads the baked tables as JSON together with the source place of each row, and holds the rules
// that several table tests share. A missing file throws, while a broken rule is reported as a test
// failure and lets the check go on. Unit and item ids are looked up in the tables themselves.
constexpr int kFirstEnemyId = 10001;
constexpr int kLastEnemyId = 99999;
constexpr int kLastPlayerUnitId = 999;
constexpr int kFarFutureYear = 2099;

std::string ReadBaked(const std::string& path) {
  const auto text = ReadFile(ContentFolder() / "tables" / path);
  if (!text) throw std::runtime_error("tables/" + path + " was not baked");
  return *text;
}

// The table is read once, on the first call, and kept for later lookups.
bool IsListed(int unitId) {
  static const auto units = Title<UnitModel>();
  return FindRow(units, &UnitInfo::unit_id, unitId) != nullptr;
}

bool IsItem(int itemId) {
  static const auto items = Title<ItemAll>();
  return FindRow(items, &rows::Item::item_id, itemId) != nullptr;
}

// Kinds without an id of their own must leave it at 0, so coins with id 5 are wrong.
bool NamesSomething(const server::Prize& prize) {
  if (prize.reward_type == "UNIT") return IsPlayerUnit(prize.reward_id);
  if (prize.reward_type == "ITEM") return IsItem(prize.reward_id);
  return prize.reward_id == 0;
}

}  // namespace

json::Value ReadTable(const std::string& table) {
  return json::Parse(ReadBaked(table + ".json"));
}

// Places are matched to rows by position, so blank lines must not count.
std::vector<std::string> ReadPlaces(const std::string& table) {
  return SplitNonEmpty(ReadBaked("origins/" + table + ".txt"), '\n');
}

void Report(const std::string& place, std::string_view rule) {
  ADD_FAILURE() << "content/tables/" << place << ": " << rule;
}

// Both ends belong to the range.
bool Within(double value, double low, double high) {
  return low <= value && value <= high;
}

bool IsPlayerUnit(int unitId) {
  return Within(unitId, 1, kLastPlayerUnitId) && IsListed(unitId);
}

bool IsEnemy(int unitId) {
  return Within(unitId, kFirstEnemyId, kLastEnemyId) && IsListed(unitId);
}

void RequirePayable(const std::string& place, const server::Prize& prize,
                    std::initializer_list<std::string_view> allowedTypes) {
  if (std::ranges::count(allowedTypes, prize.reward_type) == 0) {
    Report(place, prize.reward_type + " cannot be paid here");
  }
  if (!NamesSomething(prize)) Report(place, prize.reward_type + " has a wrong id");
  if (prize.reward_count < 1) Report(place, "a reward needs an amount");
}

// Unreadable dates return early, as the next checks dereference both. Equal dates fail too, and a
// closing date in 2098 is one year short.
void RequireOpenEnded(const std::string& place, const std::string& start, const std::string& end) {
  const auto opens = DateTime::TryParse(start);
  const auto closes = DateTime::TryParse(end);
  if (!opens || !closes) return Report(place, "a date cannot be read");
  if (*opens >= *closes) Report(place, "it closes before it opens");
  if (closes->Year() < kFarFutureYear) Report(place, "it would expire on players");
}

}  // namespace tables
