// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

using SqlValue = std::variant<std::int64_t, std::string_view>;
using SqlValues = std::initializer_list<SqlValue>;
using SqlRow = std::vector<std::string>;

// Whether a transaction may write. A reader runs beside the writers and sees what was committed
// when it began.
enum class Access { kRead, kWrite };

// A transaction lost a race with another one and was taken back. The whole call may be made again,
// and then gives the result of the one after the other.
class Conflict : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The database's disk has no room left. Nothing of the call was kept, and it may be made again
// once there is room.
class DiskFull : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A write would give a second row what a unique index keeps for one. On PostgreSQL the
// transaction can do nothing more but be taken back.
class Taken : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One connection to the database, which one thread uses at a time. A statement is a literal, with
// ? or ?N for its values, and is prepared once for each connection.
class Connection {
 public:
  virtual ~Connection() = default;

  virtual void Begin(Access access) = 0;
  virtual void Commit() = 0;
  // Never throws.
  virtual void Rollback() = 0;

  // Gives the number of rows changed.
  virtual int Run(const char* sql, SqlValues values) = 0;
  virtual std::vector<SqlRow> Rows(const char* sql, SqlValues values) = 0;
  // Statements without values, such as the schema's, several in one text.
  virtual void Execute(const std::string& statements) = 0;

  // Whether the database has sequences, the draws' and the shared counters', which hand out
  // numbers outside transactions.
  virtual bool HasSequences() const { return false; }

  // Whether a statement of the open transaction lost a race, even when whoever ran it went on.
  bool Conflicted() const { return conflicted_; }

 protected:
  [[noreturn]] void ThrowConflict(const std::string& what) {
    conflicted_ = true;
    throw Conflict(what);
  }
  void ClearConflict() { conflicted_ = false; }

 private:
  bool conflicted_ = false;
};

}  // namespace server
