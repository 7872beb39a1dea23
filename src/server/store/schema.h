// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace server {

class Connection;

// How an engine spells what the schema's steps name in braces, where the engines differ.
struct Dialect {
  // A key that the database numbers as rows are added: {key}, and {increasing_key} for one that
  // never gives a number again, even after the last row went.
  std::string_view key;
  std::string_view increasingKey;
  // A column that keeps the order in which a table's rows were first added, which SQLite's rowid
  // does by itself: {row_order}, at the end of a table's columns.
  std::string_view rowOrder;
  // A whole number of 64 bits, which INTEGER is on SQLite: {int64}.
  std::string_view int64;
};

extern const Dialect kSqliteDialect;
extern const Dialect kPostgresqlDialect;

// The schema is made by its steps in order, and version N of it is the first N steps applied.
int LatestSchemaVersion();
// The statements of the steps after version `from`, up to the latest, in the engine's spelling.
std::vector<std::string> UpgradeSteps(const Dialect& dialect, int from);
// Brings a database of version `from` to the latest within the caller's transaction: each step's
// statements, then what fills the tables that it added from the rows of the older version.
void ApplyUpgradeSteps(Connection& connection, const Dialect& dialect, int from);

}  // namespace server
