// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/postgresql_engine.h"

#include <fmt/format.h>

#include "server/store/database.h"
#include "server/store/postgresql_connection.h"
#include "server/store/schema.h"

namespace server {
namespace {

// The advisory lock that servers which start at the same time take in turn to make the schema.
constexpr std::int64_t kSchemaLock = 0x4c616e7465726e;

constexpr char kVersionTable[] = "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER)";
constexpr char kVersion[] = "SELECT coalesce(max(version), 0) FROM schema_version";
// The source of the dice, which no two calls draw alike and no rollback takes back, so that
// calls that draw never race for a counter.
constexpr char kDraws[] = "CREATE SEQUENCE IF NOT EXISTS draws";

// Each counter that all calls share is a sequence, which starts after the numbers that the
// counter's row gave, where an older database kept it there.
void MakeSharedCounters(PostgresqlConnection& connection) {
  for (const std::string_view counter : kSharedCounters) {
    const std::string sequence = std::string(kSharedCounterPrefix) + std::string(counter);
    connection.Execute(fmt::format("CREATE SEQUENCE IF NOT EXISTS {}", sequence));
    connection.Run(
        "SELECT setval(?1, c.value) FROM counters AS c "
        "WHERE c.name = ?2 AND c.value > coalesce(pg_sequence_last_value(?1), 0)",
        {sequence, counter});
  }
}

// Each statement sees what was committed before it, so a server that waited for the lock finds the
// schema that the other made.
void MakeSchema(PostgresqlConnection& connection) {
  connection.Execute("BEGIN ISOLATION LEVEL READ COMMITTED");
  try {
    connection.Execute(fmt::format("SELECT pg_advisory_xact_lock({})", kSchemaLock));
    connection.Execute(kVersionTable);
    const int version = std::stoi(connection.Rows(kVersion, {}).at(0).at(0));
    if (version > LatestSchemaVersion()) {
      throw std::runtime_error(fmt::format("its schema version is {}, and this program needs {}",
                                           version, LatestSchemaVersion()));
    }
    ApplyUpgradeSteps(connection, kPostgresqlDialect, version);
    connection.Execute(kDraws);
    MakeSharedCounters(connection);
    connection.Run("DELETE FROM schema_version", {});
    connection.Run("INSERT INTO schema_version VALUES (?)", {LatestSchemaVersion()});
    connection.Execute("COMMIT");
  } catch (...) {
    connection.Rollback();
    throw;
  }
}

}  // namespace

PostgresqlEngine::PostgresqlEngine(std::string address) : address_(std::move(address)) {
  try {
    PostgresqlConnection first(address_);
    MakeSchema(first);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("cannot open the {}: {}", address_.Shown(), error.what()));
  }
}

std::unique_ptr<Connection> PostgresqlEngine::Connect() {
  return std::make_unique<PostgresqlConnection>(address_);
}

}  // namespace server
