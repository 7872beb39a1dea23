// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/postgresql_connection.h"

#include <fmt/format.h>
#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <memory>

namespace server {
namespace {

// A serializable transaction that lost to another, and two that waited for each other.
constexpr std::array<std::string_view, 2> kRaceStates = {"40001", "40P01"};
constexpr std::string_view kDiskFullState = "53100";
constexpr std::string_view kUniqueState = "23505";

void Ignore(void*, const char*) {}

// PostgreSQL's text holds no zero byte, and libpq would end a value at one, so a text that has one
// is kept with each zero byte as this mark and a 0, and each mark that was there doubled. The mark
// is a character that the game never writes, so other texts are kept as they stand, and two texts
// are equal in the database just when they were equal as given.
constexpr std::string_view kMark = "\xEF\xBF\xBF";  // U+FFFF

std::string Marked(std::string_view text) {
  if (text.find('\0') == text.npos && text.find(kMark) == text.npos) return std::string(text);
  std::string marked;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\0') {
      marked += kMark;
      marked += '0';
    } else if (text.substr(at).starts_with(kMark)) {
      marked += kMark;
      marked += kMark;
      at += kMark.size() - 1;
    } else {
      marked += text[at];
    }
  }
  return marked;
}

std::string Unmarked(std::string_view text) {
  if (text.find(kMark) == text.npos) return std::string(text);
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!text.substr(at).starts_with(kMark)) {
      plain += text[at];
      continue;
    }
    at += kMark.size();
    const bool zero = at < text.size() && text[at] == '0';
    plain += zero ? std::string(1, '\0') : std::string(kMark);
    if (!zero) at += kMark.size() - 1;
  }
  return plain;
}

std::string TextOf(const SqlValue& value) {
  if (const auto* text = std::get_if<std::string_view>(&value)) return Marked(*text);
  return std::to_string(std::get<std::int64_t>(value));
}

}  // namespace

std::string NumberedPlaceholders(std::string_view sql) {
  std::string numbered;
  int highest = 0;
  char quote = 0;
  for (std::size_t at = 0; at < sql.size(); ++at) {
    const char letter = sql[at];
    if (quote) {
      if (letter == quote) quote = 0;
    } else if (letter == '\'' || letter == '"') {
      quote = letter;
    } else if (letter == '?') {
      std::size_t end = at + 1;
      while (end < sql.size() && sql[end] >= '0' && sql[end] <= '9') ++end;
      const int number =
          end > at + 1 ? std::stoi(std::string(sql.substr(at + 1, end - at - 1))) : highest + 1;
      highest = std::max(highest, number);
      numbered += fmt::format("${}", number);
      at = end - 1;
      continue;
    }
    numbered += letter;
  }
  return numbered;
}

PostgresqlConnection::PostgresqlConnection(const PostgresqlAddress& address)
    : address_(address), connection_(PQconnectdb(address.Uri().c_str())) {
  if (PQstatus(connection_) != CONNECTION_OK) {
    const std::string reason = address_.Scrubbed(PQerrorMessage(connection_));
    PQfinish(connection_);
    throw std::runtime_error(reason);
  }
  // What the server notes, such as a table that is there already, is no news to the operator.
  PQsetNoticeProcessor(connection_, Ignore, nullptr);
}

PostgresqlConnection::~PostgresqlConnection() {
  PQfinish(connection_);
}

// Never inside a transaction, whose statements would then go on without it.
void PostgresqlConnection::Reconnect() {
  if (inTransaction_ || PQstatus(connection_) == CONNECTION_OK) return;
  prepared_.clear();
  PQreset(connection_);
  if (PQstatus(connection_) != CONNECTION_OK) {
    throw std::runtime_error(fmt::format("lost the {}: {}", address_.Shown(),
                                         address_.Scrubbed(PQerrorMessage(connection_))));
  }
}

PostgresqlConnection::Result PostgresqlConnection::Checked(pg_result* raw) {
  Result result(raw, PQclear);
  const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
  const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
  const std::string what =
      address_.Scrubbed(result ? PQresultErrorMessage(result.get()) : PQerrorMessage(connection_));
  if (state && std::ranges::find(kRaceStates, state) != kRaceStates.end()) ThrowConflict(what);
  if (state && state == kDiskFullState) throw DiskFull(what);
  if (state && state == kUniqueState) throw Taken(what);
  throw std::runtime_error(what);
}

void PostgresqlConnection::Execute(const std::string& sql) {
  Reconnect();
  Checked(PQexec(connection_, sql.c_str()));
}

// libpq finds a lost connection only when it next sends on it, and nothing was done yet, so the
// transaction begins again on a new one. A reader sees one snapshot of what was committed before
// it began, which is all that serializable would give it, and takes no predicate locks: those of
// the readers made writers of other players lose races on the index pages that they shared.
void PostgresqlConnection::Begin(Access access) {
  ClearConflict();
  const char* begin = access == Access::kWrite ? "BEGIN ISOLATION LEVEL SERIALIZABLE"
                                               : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
  try {
    Execute(begin);
  } catch (const std::runtime_error&) {
    if (PQstatus(connection_) == CONNECTION_OK) throw;
    Execute(begin);
  }
  inTransaction_ = true;
}

// A transaction that met an error ends in a rollback, which PostgreSQL answers without a failure.
void PostgresqlConnection::Commit() {
  inTransaction_ = false;
  const Result result = Checked(PQexec(connection_, "COMMIT"));
  if (std::string_view(PQcmdStatus(result.get())) != "COMMIT") {
    throw std::runtime_error("the transaction was taken back");
  }
}

void PostgresqlConnection::Rollback() {
  inTransaction_ = false;
  PQclear(PQexec(connection_, "ROLLBACK"));
}

PostgresqlConnection::Result PostgresqlConnection::Prepared(const char* sql, SqlValues values) {
  Reconnect();
  std::string& name = prepared_[sql];
  if (name.empty()) {
    const std::string named = fmt::format("s{}", prepared_.size());
    Checked(PQprepare(connection_, named.c_str(), NumberedPlaceholders(sql).c_str(), 0, nullptr));
    name = named;
  }
  std::vector<std::string> texts;
  for (const SqlValue& value : values) texts.push_back(TextOf(value));
  std::vector<const char*> pointers;
  for (const std::string& text : texts) pointers.push_back(text.c_str());
  return Checked(PQexecPrepared(connection_, name.c_str(), static_cast<int>(pointers.size()),
                                pointers.data(), nullptr, nullptr, 0));
}

int PostgresqlConnection::Run(const char* sql, SqlValues values) {
  const Result result = Prepared(sql, values);
  return std::atoi(PQcmdTuples(result.get()));
}

std::vector<SqlRow> PostgresqlConnection::Rows(const char* sql, SqlValues values) {
  const Result result = Prepared(sql, values);
  std::vector<SqlRow> rows(PQntuples(result.get()));
  for (int row = 0; row < PQntuples(result.get()); ++row) {
    for (int column = 0; column < PQnfields(result.get()); ++column) {
      rows[row].push_back(Unmarked(PQgetvalue(result.get(), row, column)));
    }
  }
  return rows;
}

}  // namespace server
