#include "server/store/database_file.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <vector>

#include "platform/storage/files.h"
#include "platform/storage/kept_file.h"
#include "platform/storage/losses.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr int kSchemaVersion = 1;
constexpr std::array kCompanions = {"-wal", "-shm", "-journal"};

// Sign-in ids and tickets are credentials, so only their digests are kept.
constexpr char kSchema[] = R"(
CREATE TABLE players (
  id TEXT PRIMARY KEY, device_digest TEXT UNIQUE, device_model TEXT, os TEXT);
CREATE TABLE sessions (
  number INTEGER PRIMARY KEY, ticket_digest TEXT NOT NULL UNIQUE, player TEXT NOT NULL,
  device_digest TEXT NOT NULL);
CREATE INDEX sessions_by_player ON sessions (player);
CREATE TABLE user_data (
  player TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (player, key));
CREATE INDEX user_data_by_key ON user_data (key);
CREATE TABLE statistics (
  player TEXT NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (player, name));
CREATE TABLE currencies (
  player TEXT NOT NULL, code TEXT NOT NULL, balance INTEGER NOT NULL, PRIMARY KEY (player, code));
CREATE TABLE inventory (
  instance INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL, catalog TEXT NOT NULL,
  item TEXT NOT NULL, count INTEGER NOT NULL, UNIQUE (player, catalog, item));
CREATE TABLE friends (
  number INTEGER PRIMARY KEY, player TEXT NOT NULL, friend TEXT NOT NULL, tags TEXT NOT NULL,
  UNIQUE (player, friend));
CREATE INDEX friends_by_friend ON friends (friend);
CREATE TABLE shared_records (
  number INTEGER PRIMARY KEY, collection TEXT NOT NULL, key TEXT NOT NULL, owner TEXT NOT NULL,
  value TEXT NOT NULL, UNIQUE (collection, key));
CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
)";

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
SELECT m.name, c.name, lower(c.type), c."notnull" FROM sqlite_master AS m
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

const Expected& SchemaMakes() {
  static const Expected expected = [] {
    SQLite::Database connection(":memory:", SQLite::OPEN_READWRITE);
    connection.exec(kSchema);
    return Expected{ShapeOf(connection), MistypedRowQueries(connection)};
  }();
  return expected;
}

bool HoldsMistypedValues(SQLite::Database& connection) {
  return std::ranges::any_of(SchemaMakes().mistypedRows, [&](const std::string& query) {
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
    if (version != kSchemaVersion) {
      throw std::runtime_error(fmt::format("its schema version is {}, and this program needs {}",
                                           version, kSchemaVersion));
    }
    const std::string check = connection.execAndGet("PRAGMA quick_check").getString();
    if (check != "ok") return check;
    if (ShapeOf(connection) != SchemaMakes().shape) return "its tables are not its version's";
    if (HoldsMistypedValues(connection)) return "it holds values of another type than their column";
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

void CreateWhole(const fs::path& file) {
  const fs::path draft = Beside(file, fmt::format(".{}.new", getpid()));
  {
    SQLite::Database connection(draft.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    SQLite::Transaction transaction(connection);
    connection.exec(kSchema);
    connection.exec(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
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

}  // namespace

void MakeReady(const fs::path& file, DamagedDatabase damaged) {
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

// A copy that fails, as on a full disk, leaves no draft as big as the database behind.
void KeepCopy(SQLite::Database& connection, const fs::path& file) {
  const fs::path draft = Beside(KeptFile::CopyOf(file), fmt::format(".{}.new", getpid()));
  try {
    {
      SQLite::Database copy(draft.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      SQLite::Backup(copy, connection).executeStep();
      // A copy in one file, which a plain copy of its bytes restores.
      copy.exec("PRAGMA journal_mode = DELETE");
    }
    fs::rename(draft, KeptFile::CopyOf(file));
  } catch (...) {
    for (const char* companion : {"", "-journal"}) {
      std::error_code ignored;
      fs::remove(Beside(draft, companion), ignored);
    }
    throw;
  }
}

}  // namespace server
