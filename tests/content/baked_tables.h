// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads the baked tables through the game's own records. Every row knows the source line that it
// came from, so a broken rule is reported where a designer can mend it.

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"
#include "server/functions/server_tables.h"

namespace tables {

template <class Row>
struct Placed : Row {
  std::string place;
};

template <class Row>
using Rows = std::vector<Placed<Row>>;

// `table` is a path such as "title/unit". These throw when it was not baked.
json::Value ReadTable(const std::string& table);
std::vector<std::string> ReadPlaces(const std::string& table);

void Report(const std::string& place, std::string_view rule);

// Fails the test, naming the row's source line, unless the rule holds.
template <class Row>
void Require(const Placed<Row>& row, bool holds, std::string_view rule) {
  if (!holds) Report(row.place, rule);
}

// Throws unless the record saw every row, as it does not under the wrong wrapper.
template <class Row>
Rows<Row> Place(const std::string& table, const std::vector<Row>& read) {
  const auto places = ReadPlaces(table);
  if (places.size() != read.size()) throw json::Error(table + " does not read as its model");
  Rows<Row> rows;
  for (std::size_t i = 0; i < read.size(); ++i) rows.push_back({read[i], places[i]});
  return rows;
}

// Throws for an empty table, so callers may take the first and the last row.
template <class Model>
Rows<typename Model::Field> Title(const std::string& key = Model::kKey) {
  const std::string table = "title/" + key;
  const auto [read] = json::FromValue<Model>(ReadTable(table));
  if (read.empty()) throw json::Error(table + " reads as empty");
  return Place(table, read);
}

template <class Row>
Rows<Row> Server(std::string_view name = Row::kTable) {
  const std::string table = "server/" + std::string(name);
  const auto read = json::FromValue<server::ServerTable<Row>>(ReadTable(table)).field;
  if (read.empty()) throw json::Error(table + " reads as empty");
  return Place(table, read);
}

template <class Row, class Key>
void RequireUnique(const Rows<Row>& rows, Key key, std::string_view what) {
  std::set<std::decay_t<std::invoke_result_t<Key, const Row&>>> seen;
  for (const auto& row : rows) {
    const bool isNew = seen.insert(std::invoke(key, row)).second;
    Require(row, isNew, "repeats " + std::string(what));
  }
}

template <class Row, class Number>
void RequireNumbered(const Rows<Row>& rows, Number number, std::string_view what) {
  int expected = 0;
  for (const auto& row : rows) {
    const bool inTurn = std::invoke(number, row) == ++expected;
    Require(row, inTurn, std::string(what) + " must count 1, 2, 3 without gaps");
  }
}

bool Within(double value, double low, double high);
bool IsPlayerUnit(int unitId);
bool IsEnemy(int unitId);

// The reward must be of a type that this place can pay, and name something that exists.
void RequirePayable(const std::string& place, const server::Prize& prize,
                    std::initializer_list<std::string_view> allowedTypes);

// Nothing that ships may expire on a player.
void RequireOpenEnded(const std::string& place, const std::string& start, const std::string& end);

}  // namespace tables
