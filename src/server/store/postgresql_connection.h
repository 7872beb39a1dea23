// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>

#include "server/store/connection.h"
#include "server/store/postgresql_address.h"

struct pg_conn;
struct pg_result;

namespace server {

// A connection to a PostgreSQL database. Each transaction is serializable, so that calls that race
// give the result of one after the other, or the later one is told of a Conflict and made again.
class PostgresqlConnection : public Connection {
 public:
  // Throws, without the password, when the database cannot be reached.
  explicit PostgresqlConnection(const PostgresqlAddress& address);
  PostgresqlConnection(const PostgresqlConnection&) = delete;
  PostgresqlConnection& operator=(const PostgresqlConnection&) = delete;
  ~PostgresqlConnection() override;

  void Begin(Access access) override;
  void Commit() override;
  void Rollback() override;
  int Run(const char* sql, SqlValues values) override;
  std::vector<SqlRow> Rows(const char* sql, SqlValues values) override;
  bool HasSequences() const override { return true; }

  void Execute(const std::string& sql) override;

 private:
  using Result = std::unique_ptr<pg_result, void (*)(pg_result*)>;

  Result Prepared(const char* sql, SqlValues values);
  // Throws for a failed statement: a Conflict for a lost race.
  Result Checked(pg_result* result);
  // A connection that was lost, as when the database restarted, is made again before a call.
  void Reconnect();

  const PostgresqlAddress& address_;
  pg_conn* connection_;
  std::map<const char*, std::string> prepared_;  // each statement's name on this connection
  bool inTransaction_ = false;
};

// The statement with PostgreSQL's $N for SQLite's ? and ?N.
std::string NumberedPlaceholders(std::string_view sql);

}  // namespace server
