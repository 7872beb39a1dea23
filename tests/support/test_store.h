// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// The engines that the server's tests run on. A test suite runs on both with
//   INSTANTIATE_TEST_SUITE_P(Engines, SomeTest, kBothEngines, testing::PrintToStringParamName());
enum class StoreEngine { kSqlite, kPostgresql };
void PrintTo(StoreEngine engine, std::ostream* out);
inline const auto kBothEngines = testing::Values(StoreEngine::kSqlite, StoreEngine::kPostgresql);

// The database of one test's server: the SQLite file in the server's data folder, or a fresh
// PostgreSQL database on the cluster that LANTERN_TEST_POSTGRESQL names, which ./test starts, and
// which goes with this object. Without that cluster a PostgreSQL test is skipped, with a word.
class TestStore {
 public:
  // The engine of the test's parameter, where it has one.
  TestStore();
  explicit TestStore(StoreEngine engine);
  TestStore(const TestStore&) = delete;
  TestStore& operator=(const TestStore&) = delete;
  ~TestStore();

  // For the server's database option; empty for SQLite.
  const std::string& Address() const { return address_; }
  // The options of a lantern-lane-server on this database.
  std::vector<std::string> ServerOptions() const;
  // For a second database on the cluster that the test makes itself.
  static std::string AddressOf(const std::string& database);
  // The engine that the running test's parameter names, or SQLite.
  static StoreEngine OfThisTest();

 private:
  std::string name_;
  std::string address_;
};
