// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/sqlite_connection.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <utility>

#include "server/store/sqlite_checkpoints.h"
#include "server/store/sqlite_writes.h"

namespace server {
namespace {

// Long enough for every writer in a queue of busy players, short enough to answer within the
// client's patience.
constexpr int kBusyTimeoutMilliseconds = 5000;
// The pages that a connection keeps between its transactions while no other connection writes:
// the indexes that the lists of a community of 50,000 players walk, and more than the game's own
// file holds. SQLite's 2 MB held too few of them, and a list cost more for more players.
constexpr int kCachedKibibytes = 16 * 1024;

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

// A connection of a store commits without waiting for the disk, since its call waits for the sync
// that the writers share. SQLite's NORMAL keeps the file whole whatever the moment of a crash.
SqliteConnection::SqliteConnection(const std::filesystem::path& file, Durability durability,
                                   std::optional<SqliteShares> shares)
    : connection_(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE,
                                                     kBusyTimeoutMilliseconds)),
      durability_(durability),
      shares_(shares) {
  const bool syncsItself = durability == Durability::kPowerLoss && !shares;
  connection_->exec(syncsItself ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
  connection_->exec("PRAGMA journal_mode = WAL");
  connection_->exec(fmt::format("PRAGMA cache_size = -{}", kCachedKibibytes));
  if (shares) shares->checkpoints.Watch(connection_->getHandle());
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
  if (shares_) shares_->writes.CheckLog();
  if (access == Access::kRead) return Guarded([&] { connection_->exec("BEGIN"); });
  if (shares_) {
    shares_->writes.TakeTurn();
    inTurn_ = true;
  }
  try {
    Guarded([&] { connection_->exec("BEGIN IMMEDIATE"); });
    changesAtBegin_ = sqlite3_total_changes64(connection_->getHandle());
  } catch (...) {
    EndTurn();
    throw;
  }
}

// A transaction that wrote nothing has nothing to wait for.
void SqliteConnection::Commit() {
  sqlite3* handle = connection_->getHandle();
  const bool wrote = inTurn_ && sqlite3_total_changes64(handle) != changesAtBegin_;
  Guarded([&] { connection_->exec("COMMIT"); });
  if (!inTurn_) return;
  const std::uint64_t commit = shares_->writes.Committed();
  EndTurn();
  if (wrote && durability_ == Durability::kPowerLoss) shares_->writes.Sync(handle, commit);
}

void SqliteConnection::Rollback() {
  connection_->tryExec("ROLLBACK");
  EndTurn();
}

void SqliteConnection::EndTurn() {
  if (!std::exchange(inTurn_, false)) return;
  shares_->writes.EndTurn();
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
