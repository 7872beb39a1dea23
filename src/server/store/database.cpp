// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/database.h"

#include <utility>

namespace server {
// Borrows a connection from the Store for the object's lifetime and runs SQL over it, inside
// Transact where steps must stand or fall together. Column and Find narrow what Rows returns.
// Shared counters and draws come from sequences where the connection has them, and from the
// counters table otherwise.
Database::Database(Store& store) : store_(store), connection_(store.Take()) {}

Database::~Database() {
  store_.Give(std::move(connection_));
}

void Database::Transact(const std::function<void()>& work, Access access) {
  // A nested call joins the open transaction: its access is ignored, and its exception undoes
  // nothing unless it leaves the outermost work.
  if (inTransaction_) return work();
  connection_->Begin(access);
  inTransaction_ = true;
  kept_.Clear();
  try {
    work();
    // The work may have caught the Conflict itself, so the flag is checked before the commit.
    if (connection_->Conflicted()) throw Conflict("a statement lost a race");
    connection_->Commit();
    inTransaction_ = false;
  } catch (...) {
    inTransaction_ = false;
    connection_->Rollback();
    // Read after the rollback, which must leave the flag standing. A lost race surfaces as
    // Conflict, whatever exception the work threw.
    if (connection_->Conflicted()) throw Conflict("the transaction lost a race");
    throw;
  }
}

int Database::Run(const char* sql, Values values) {
  return connection_->Run(sql, values);
}

std::vector<Database::Row> Database::Rows(const char* sql, Values values) {
  return connection_->Rows(sql, values);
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
  // A new counter gives 1, the next call 2. Within a transaction, a rollback takes the number
  // back.
  const auto number = Find(
      "INSERT INTO counters VALUES (?, 1) ON CONFLICT (name) DO UPDATE SET value = counters.value "
      "+ 1 "
      "RETURNING value",
      {counter});
  return std::stoll(number.value());
}

std::int64_t Database::NextShared(std::string_view counter) {
  if (!connection_->HasSequences()) return NextNumber(counter);
  const std::string sequence = std::string(kSharedCounterPrefix) + std::string(counter);
  // A rollback does not undo nextval, so numbers can be skipped.
  return std::stoll(Find("SELECT nextval(?)", {sequence}).value());
}

std::int64_t Database::LastShared(std::string_view counter) {
  if (!connection_->HasSequences()) {
    return std::stoll(Find("SELECT value FROM counters WHERE name = ?", {counter}).value_or("0"));
  }
  const std::string sequence = std::string(kSharedCounterPrefix) + std::string(counter);
  // A sequence not yet drawn from has no last value and gives 0, like a missing counter row.
  return std::stoll(Find("SELECT coalesce(pg_sequence_last_value(?), 0)", {sequence}).value());
}

std::int64_t Database::NextDraw() {
  if (!connection_->HasSequences()) return NextNumber("dice");
  return std::stoll(Find("SELECT nextval('draws')").value());
}

}  // namespace server
