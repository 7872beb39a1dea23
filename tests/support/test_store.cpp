// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_store.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "server/store/postgresql_address.h"
#include "server/store/postgresql_connection.h"

namespace {

// Gives a test its database and takes it away again. For PostgreSQL the constructor creates a
// uniquely named database on the cluster from the environment and builds its address, and the
// destructor drops it. For SQLite, or without a cluster, both name and address stay empty, and
// later steps go by that.
constexpr char kClusterVariable[] = "LANTERN_TEST_POSTGRESQL";
constexpr char kPostgresqlName[] = "PostgreSQL";

std::string Cluster() {
  const char* cluster = std::getenv(kClusterVariable);
  return cluster ? cluster : "";
}

// Runs one statement outside a transaction, as CREATE DATABASE must be.
void OnCluster(const std::string& sql) {
  const server::PostgresqlAddress address(Cluster());
  server::PostgresqlConnection(address).Execute(sql);
}

// GTEST_SKIP returns from the function it stands in and cannot be used in a constructor, so the
// caller must return by itself.
void SkipWithoutCluster() {
  GTEST_SKIP() << "no PostgreSQL cluster: set " << kClusterVariable
               << ", or run ./test, which starts one";
}

}  // namespace

void PrintTo(StoreEngine engine, std::ostream* out) {
  *out << (engine == StoreEngine::kPostgresql ? kPostgresqlName : "SQLite");
}

StoreEngine TestStore::OfThisTest() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  // This is the parameter as PrintTo printed it, hence the comparison with the same constant. It
  // is null for a test without a parameter.
  const char* parameter = test ? test->value_param() : nullptr;
  return parameter && std::string_view(parameter) == kPostgresqlName ? StoreEngine::kPostgresql
                                                                     : StoreEngine::kSqlite;
}

TestStore::TestStore() : TestStore(OfThisTest()) {}

TestStore::TestStore(StoreEngine engine) {
  if (engine == StoreEngine::kSqlite) return;
  if (Cluster().empty()) {
    SkipWithoutCluster();
    return;
  }
  static std::atomic<int> made = 0;
  // The process id keeps parallel test programs apart and the counter the stores within one, as in
  // test_4242_1.
  name_ = fmt::format("test_{}_{}", getpid(), ++made);
  OnCluster(fmt::format("CREATE DATABASE {}", name_));
  address_ = AddressOf(name_);
}

std::vector<std::string> TestStore::ServerOptions() const {
  if (address_.empty()) return {};
  return {"--database", address_};
}

TestStore::~TestStore() {
  if (name_.empty()) return;
  try {
    // FORCE ends sessions still open on the database, which would otherwise block the drop.
    OnCluster(fmt::format("DROP DATABASE IF EXISTS {} WITH (FORCE)", name_));
  } catch (const std::exception& error) {
    ADD_FAILURE() << "cannot drop the test's database: " << error.what();
  }
}

// The cluster's address names a database after its host, before any options.
std::string TestStore::AddressOf(const std::string& database) {
  const std::string cluster = Cluster();
  // With "//db/main?x=1" and "test_1" the result is "//db/test_1?x=1". Without a '?' this is the
  // full length, so nothing is appended after the name.
  const std::size_t options = std::min(cluster.find('?'), cluster.size());
  const std::size_t slash = cluster.rfind('/', options);
  return cluster.substr(0, slash + 1) + database + cluster.substr(options);
}
