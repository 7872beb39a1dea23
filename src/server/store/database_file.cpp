// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/database_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <mutex>
#include <vector>

#include "platform/storage/files.h"
#include "platform/storage/kept_file.h"
#include "platform/storage/losses.h"
#include "server/store/database_copy.h"
#include "server/store/schema.h"
#include "server/store/sqlite_connection.h"

namespace server {
namespace {

namespace fs = std::filesystem;

// Each as long as a connection waits for the file's write lock, so a minute in all: as long as a
// second server that starts at the same time may take to upgrade a large file.
constexpr int kUpgradeTries = 12;

constexpr std::array kCompanions = {"-wal", "-shm", "-journal"};

// A new file, which holds no rows that a step would fill from.
void ApplySteps(SQLite::Database& connection, int from) {
  for (const std::string& step : UpgradeSteps(kSqliteDialect, from)) connection.exec(step);
  connection.exec(fmt::format("PRAGMA user_version = {}", LatestSchemaVersion()));
}

// Each table with its columns, and each index, by name: the layout without the statements'
// spelling.
constexpr char kShape[] = R"(
SELECT m.type, m.name, c.name, c.type, c."notnull", c.pk FROM sqlite_master AS m
  LEFT JOIN pragma_table_info(m.name) AS c
  ORDER BY m.name, c.cid)";

std::string ShapeOf(SQLite::Database& connection) {
  SQLite::Statement rows(connection, kShape);
  std::string shape;
  while (rows.executeStep()) {
    for (int i = 0; i < rows.getColumnCount(); ++i) shape += rows.getColumn(i).getString() + " ";
    shape += "\n";
  }
  return shape;
}

// Each table's columns with their types, and whether they may be empty.
constexpr char kColumns[] = R"(
SELECT m.name, c.name, replace(lower(c.type), 'bigint', 'integer'), c."notnull"
  FROM sqlite_master AS m
  JOIN pragma_table_info(m.name) AS c
  WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%'
  ORDER BY m.name, c.cid)";

// What the schema makes: its shape, and for each table a query that finds a value of another type
// than its column's, which this program never writes.
struct Expected {
  std::string shape;
  std::vector<std::string> mistypedRows;
};

std::vector<std::string> MistypedRowQueries(SQLite::Database& connection) {
  std::map<std::string, std::vector<std::string>> tests;
  SQLite::Statement columns(connection, kColumns);
  while (columns.executeStep()) {
    const bool mayBeEmpty = columns.getColumn(3).getInt() == 0;
    tests[columns.getColumn(0).getString()].push_back(
        fmt::format("typeof({}) NOT IN ('{}'{})", columns.getColumn(1).getString(),
                    columns.getColumn(2).getString(), mayBeEmpty ? ", 'null'" : ""));
  }
  std::vector<std::string> queries;
  for (const auto& [table, test] : tests) {
    queries.push_back(
        fmt::format("SELECT count(*) FROM {} WHERE {}", table, fmt::join(test, " OR ")));
  }
  return queries;
}

// What the first `version` steps make.
const Expected& SchemaMakes(int version) {
  static std::mutex mutex;
  static std::map<int, Expected> made;
  const std::lock_guard lock(mutex);
  auto found = made.find(version);
  if (found != made.end()) return found->second;
  SQLite::Database connection(":memory:", SQLite::OPEN_READWRITE);
  const std::vector<std::string> steps = UpgradeSteps(kSqliteDialect, 0);
  for (int step = 0; step < version; ++step) connection.exec(steps[step]);
  return made[version] = Expected{ShapeOf(connection), MistypedRowQueries(connection)};
}

bool HoldsMistypedValues(SQLite::Database& connection, int version) {
  return std::ranges::any_of(SchemaMakes(version).mistypedRows, [&](const std::string& query) {
    return connection.execAndGet(query).getInt() > 0;
  });
}

// Why a file that is there cannot be used; nothing when it can. A sound file of this version
// whose tables or values were changed from outside would fail every call that reads them.
std::optional<std::string> DamageOf(const fs::path& file) {
  try {
    SQLite::Database connection(file.string(), SQLite::OPEN_READWRITE);
    const int version = connection.execAndGet("PRAGMA user_version").getInt();
    if (version == 0) return "it holds no tables";
    if (version > LatestSchemaVersion()) {
      throw std::runtime_error(fmt::format("its schema version is {}, and this program needs {}",
                                           version, LatestSchemaVersion()));
    }
    const std::string check = connection.execAndGet("PRAGMA quick_check").getString();
    if (check != "ok") return check;
    if (ShapeOf(connection) != SchemaMakes(version).shape)
      return "its tables are not its version's";
    if (HoldsMistypedValues(connection, version)) {
      return "it holds values of another type than their column";
    }
    return std::nullopt;
  } catch (const SQLite::Exception& failure) {
    // A file that is there but cannot be opened is as lost as one of junk.
    const int code = failure.getErrorCode();
    if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT && code != SQLITE_CANTOPEN) throw;
    return failure.what();
  }
}

bool Exists(const fs::path& file) {
  std::error_code absent;
  return fs::exists(fs::symlink_status(file, absent));
}

fs::path Beside(const fs::path& file, std::string_view suffix) {
  fs::path named = file;
  return named += suffix;
}

// Puts the draft in place unless another process has made the file meanwhile.
void PlaceNew(const fs::path& draft, const fs::path& file) {
  const bool placed = link(draft.c_str(), file.c_str()) == 0;
  const int cause = errno;
  fs::remove(draft);
  if (!placed && cause != EEXIST) {
    throw fs::filesystem_error("cannot create", file,
                               std::error_code(cause, std::generic_category()));
  }
}

// A draft of this process's name was left by a killed one of the same number, as a server that
// runs first in a container of its own has at every start. Its tables would stop this one.
void RemoveDraft(const fs::path& draft) {
  std::error_code absent;
  fs::remove(draft, absent);
  for (const char* companion : kCompanions) fs::remove(Beside(draft, companion), absent);
}

void CreateWhole(const fs::path& file) {
  const fs::path draft = DatabaseCopy::DraftOf(file);
  RemoveDraft(draft);
  {
    SQLite::Database connection(draft.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    SQLite::Transaction transaction(connection);
    ApplySteps(connection, 0);
    transaction.commit();
  }
  PlaceNew(draft, file);
}

// With its journal, which belongs to those bytes alone: a new file must not take it.
void SetAside(const fs::path& file) {
  const fs::path aside = KeptFile::SetAsideOf(file);
  for (const char* companion : kCompanions) {
    std::error_code absent;
    fs::rename(Beside(file, companion), Beside(aside, companion), absent);
  }
  std::error_code absent;
  fs::rename(file, aside, absent);
}

void Restore(const fs::path& file, bool present) {
  const fs::path copy = KeptFile::CopyOf(file);
  const bool hadCopy = Exists(copy);
  if (hadCopy && !DamageOf(copy)) {
    ReplaceFile(file, ReadFile(copy).value());
    NoteLoss(Loss::kDatabaseSinceCopy);
    return;
  }
  if (present || hadCopy) NoteLoss(Loss::kDatabase);
  CreateWhole(file);
}

// In one transaction, which a second server that starts at the same time waits for.
void Upgrade(const fs::path& file) {
  SqliteConnection connection(file, Durability::kPowerLoss);
  for (int tries = 1;; ++tries) {
    try {
      connection.Begin(Access::kWrite);
      break;
    } catch (const Conflict&) {
      // Another server's upgrade of a large file may take longer than one wait.
      if (tries == kUpgradeTries) throw;
    }
  }
  try {
    const int version = std::stoi(connection.Rows("PRAGMA user_version", {}).at(0).at(0));
    if (version < LatestSchemaVersion()) {
      ApplyUpgradeSteps(connection, kSqliteDialect, version);
      connection.Execute(fmt::format("PRAGMA user_version = {}", LatestSchemaVersion()));
    }
    connection.Commit();
  } catch (...) {
    connection.Rollback();
    throw;
  }
}

void MakeSound(const fs::path& file, DamagedDatabase damaged) {
  // A folder there would stop every copy, and so the start.
  KeptFile::ClearWay(KeptFile::CopyOf(file));
  const bool present = Exists(file);
  const std::optional<std::string> damage = present ? DamageOf(file) : std::nullopt;
  if (present && !damage) return;
  if (present && damaged == DamagedDatabase::kRefuse) {
    throw std::runtime_error(fmt::format("{}; its copy from the last good start is {}", *damage,
                                         KeptFile::CopyOf(file).string()));
  }
  SetAside(file);
  if (damaged == DamagedDatabase::kRestore) return Restore(file, present);
  CreateWhole(file);
}

}  // namespace

void MakeReady(const fs::path& file, DamagedDatabase damaged) {
  DatabaseCopy::SweepDrafts(file);
  MakeSound(file, damaged);
  Upgrade(file);
}

}  // namespace server
