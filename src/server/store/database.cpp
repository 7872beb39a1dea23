#include "server/store/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

namespace server {
namespace {

constexpr int kBusyTimeoutMilliseconds = 5000;

}  // namespace

Database::Database(const std::filesystem::path& file, Durability durability,
                   DamagedDatabase damaged) {
  try {
    std::filesystem::create_directories(file.parent_path());
    MakeReady(file, damaged);
    connection_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE,
                                                     kBusyTimeoutMilliseconds);
    Prepare(durability);
  } catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("cannot open the database {}: {}", file.string(), error.what()));
  }
  // A start needs no room for a whole copy: on a full disk the copy of an earlier run stays.
  try {
    KeepCopy(*connection_, file);
  } catch (const std::exception&) {
    // The next start or the end of this run tries again.
  }
}

// A copy from the end of a run loses nothing, should the file be damaged before the next.
Database::~Database() {
  try {
    if (connection_->execAndGet("PRAGMA quick_check").getString() == "ok") {
      KeepCopy(*connection_, connection_->getFilename());
    }
  } catch (const std::exception&) {
    // The copy from the start stays.
  }
}

void Database::Prepare(Durability durability) {
  connection_->exec(durability == Durability::kPowerLoss ? "PRAGMA synchronous = FULL"
                                                         : "PRAGMA synchronous = NORMAL");
  connection_->exec("PRAGMA journal_mode = WAL");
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
