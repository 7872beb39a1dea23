// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/sqlite_connection.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace server {
namespace {

// Long enough for every writer in a queue of busy players, short enough to answer within the
// client's patience.
constexpr int kBusyTimeoutMilliseconds = 5000;

bool IsBusy(const SQLite::Exception& failure) {
  const int code = failure.getErrorCode() & 0xff;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// PostgreSQL's name for the bytes of a text, which SQLite 3.40 lacks, so that the statements that
// count them read the same on both.
void OctetLength(sqlite3_context* context, int, sqlite3_value** values) {
  if (sqlite3_value_type(values[0]) == SQLITE_NULL) return sqlite3_result_null(context);
  sqlite3_result_int64(context, sqlite3_value_bytes(values[0]));
}

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Durability durability)
    : connection_(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE,
                                                     kBusyTimeoutMilliseconds)) {
  connection_->exec(durability == Durability::kPowerLoss ? "PRAGMA synchronous = FULL"
                                                         : "PRAGMA synchronous = NORMAL");
  connection_->exec("PRAGMA journal_mode = WAL");
  sqlite3_create_function(connection_->getHandle(), "octet_length", 1,
                          SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, OctetLength, nullptr,
                          nullptr);
}

// The statements go before the connection that they belong to.
SqliteConnection::~SqliteConnection() {
  statements_.clear();
}

template <class Work>
auto SqliteConnection::Guarded(Work work) {
  try {
    return work();
  } catch (const SQLite::Exception& failure) {
    if (IsBusy(failure)) ThrowConflict(failure.what());
    throw;
  }
}

void SqliteConnection::Execute(const std::string& statements) {
  Guarded([&] { connection_->exec(statements); });
}

void SqliteConnection::Begin(Access access) {
  ClearConflict();
  Guarded([&] { connection_->exec(access == Access::kWrite ? "BEGIN IMMEDIATE" : "BEGIN"); });
}

void SqliteConnection::Commit() {
  Guarded([&] { connection_->exec("COMMIT"); });
}

void SqliteConnection::Rollback() {
  connection_->tryExec("ROLLBACK");
}

SQLite::Statement& SqliteConnection::Bound(const char* sql, SqlValues values) {
  std::unique_ptr<SQLite::Statement>& statement = statements_[sql];
  if (!statement) statement = std::make_unique<SQLite::Statement>(*connection_, sql);
  statement->tryReset();
  statement->clearBindings();
  int index = 0;
  for (const SqlValue& value : values) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
      statement->bind(++index, std::string(*text));
    } else {
      statement->bind(++index, std::get<std::int64_t>(value));
    }
  }
  return *statement;
}

int SqliteConnection::Run(const char* sql, SqlValues values) {
  return Guarded([&] { return Bound(sql, values).exec(); });
}

std::vector<SqlRow> SqliteConnection::Rows(const char* sql, SqlValues values) {
  return Guarded([&] {
    SQLite::Statement& statement = Bound(sql, values);
    std::vector<SqlRow> rows;
    while (statement.executeStep()) {
      SqlRow& row = rows.emplace_back();
      for (int i = 0; i < statement.getColumnCount(); ++i) {
        row.push_back(statement.getColumn(i).getString());
      }
    }
    statement.tryReset();  // a finished reader holds no snapshot
    return rows;
  });
}

}  // namespace server
