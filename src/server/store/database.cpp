#include "server/store/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

namespace server {
namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMilliseconds = 5000;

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

// False for an empty file. Throws for one that holds anything but this schema.
bool HasSchema(SQLite::Database& connection) {
  const int version = connection.execAndGet("PRAGMA user_version").getInt();
  if (version == kSchemaVersion) return true;
  const bool empty = connection.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0;
  if (version == 0 && empty) return false;
  throw std::runtime_error(
      fmt::format("its schema version is {}, and this program needs {}", version, kSchemaVersion));
}

}  // namespace

Database::Database(const std::filesystem::path& file, Durability durability) {
  try {
    std::filesystem::create_directories(file.parent_path());
    connection_ = std::make_unique<SQLite::Database>(
        file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMilliseconds);
    Prepare(durability);
  } catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("cannot open the database {}: {}", file.string(), error.what()));
  }
}

Database::~Database() = default;

void Database::Prepare(Durability durability) {
  // Asked first, because choosing the journal already writes to the file.
  const bool hadSchema = HasSchema(*connection_);
  connection_->exec(durability == Durability::kPowerLoss ? "PRAGMA synchronous = FULL"
                                                         : "PRAGMA synchronous = NORMAL");
  connection_->exec("PRAGMA journal_mode = WAL");
  if (hadSchema) return;
  Transact([this] {
    if (HasSchema(*connection_)) return;  // another process was quicker
    connection_->exec(kSchema);
    connection_->exec(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
  });
}

void Database::Transact(const std::function<void()>& work) {
  connection_->exec("BEGIN IMMEDIATE");
  try {
    work();
    connection_->exec("COMMIT");
  } catch (...) {
    connection_->tryExec("ROLLBACK");
    throw;
  }
}

SQLite::Statement& Database::Bound(const char* sql, Values values) {
  std::unique_ptr<SQLite::Statement>& statement = statements_[sql];
  if (!statement) statement = std::make_unique<SQLite::Statement>(*connection_, sql);
  statement->tryReset();
  int index = 0;
  for (const Value& value : values) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
      statement->bind(++index, std::string(*text));
    } else {
      statement->bind(++index, std::get<std::int64_t>(value));
    }
  }
  return *statement;
}

int Database::Run(const char* sql, Values values) {
  return Bound(sql, values).exec();
}

std::vector<Database::Row> Database::Rows(const char* sql, Values values) {
  SQLite::Statement& statement = Bound(sql, values);
  std::vector<Row> rows;
  while (statement.executeStep()) {
    Row& row = rows.emplace_back();
    for (int i = 0; i < statement.getColumnCount(); ++i) {
      row.push_back(statement.getColumn(i).getString());
    }
  }
  return rows;
}

std::vector<std::string> Database::Column(const char* sql, Values values) {
  std::vector<std::string> column;
  for (Row& row : Rows(sql, values)) column.push_back(std::move(row.front()));
  return column;
}

std::optional<std::string> Database::Find(const char* sql, Values values) {
  std::vector<std::string> column = Column(sql, values);
  if (column.empty()) return std::nullopt;
  return std::move(column.front());
}

std::int64_t Database::NextNumber(std::string_view counter) {
  const auto number = Find(
      "INSERT INTO counters VALUES (?, 1) ON CONFLICT DO UPDATE SET value = value + 1 "
      "RETURNING value",
      {counter});
  return std::stoll(number.value());
}

}  // namespace server
