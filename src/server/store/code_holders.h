// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The codes by which players find one another, the friend code, the transfer id and the id that
// the friend screen shows, each held by one player. A unique index keeps them so: two players who
// write one code at the same moment are told apart by the index itself, which refuses the later
// one, and no write reads the others' codes first. A read before the write took the index pages
// that it looked at into the transaction, and every registration that wrote a code on the same
// page at the same moment then lost a race to it, however different the codes.

#include <string_view>

namespace server {

class Database;

// Makes the table, and fills it from the user data of an older database: of a code that several
// players already hold there, the one who wrote it first keeps it, and the others' writes of it
// are refused, as they were before.
extern const char kCodeHolders[];

// Within the call's transaction.
class CodeHolders {
 public:
  explicit CodeHolders(Database& database) : database_(database) {}

  static bool IsCode(std::string_view key);
  // Refuses with 1003 when another player holds it; an empty code is held by nobody.
  void Hold(std::string_view playerId, std::string_view key, std::string_view value) const;
  void Forget(std::string_view playerId) const;

 private:
  Database& database_;
};

}  // namespace server
