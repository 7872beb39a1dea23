// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/connection.h"
#include "server/store/kept_reads.h"
#include "server/store/store.h"

namespace server {

// The counters that the calls of all players share: the numbers of the profiles, of the best
// endless runs and of the social links. On PostgreSQL each is the sequence of its name after
// kSharedCounterPrefix.
inline constexpr std::array<std::string_view, 3> kSharedCounters = {"profiles", "endless_best",
                                                                    "social_links"};
inline constexpr std::string_view kSharedCounterPrefix = "counter_";

// What a call sees of the store: one connection, taken for as long as the call lasts, whichever
// engine is behind it. A statement is a literal and its values are always bound.
class Database {
 public:
  using Value = SqlValue;
  using Values = SqlValues;
  using Row = SqlRow;

  explicit Database(Store& store);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // Commits what the work did, or takes all of it back when it throws. Throws Conflict when it
  // lost a race with another call's transaction, whatever the work made of that.
  void Transact(const std::function<void()>& work, Access access = Access::kWrite);

  // Outside a transaction, each of these commits at once.
  // Gives the number of rows changed.
  int Run(const char* sql, Values values = {});
  std::vector<Row> Rows(const char* sql, Values values = {});
  // The first column of every row.
  std::vector<std::string> Column(const char* sql, Values values = {});
  // The first column of the first row.
  std::optional<std::string> Find(const char* sql, Values values = {});

  // 1 the first time for each name, then 2, and so on. For a counter of one player.
  std::int64_t NextNumber(std::string_view counter);
  // A number of a counter that the calls of all players share, one of kSharedCounters: higher than
  // any before it. Where writers do not take turns, a sequence hands it out beside the
  // transaction, so that the calls that take one never race for it; there a number that a
  // rollback takes back is not handed out again.
  std::int64_t NextShared(std::string_view counter);
  // The highest number of the shared counter handed out so far; 0 before the first.
  std::int64_t LastShared(std::string_view counter);
  // What the open transaction has read of players' rows; null outside a transaction.
  KeptReads* Kept() { return inTransaction_ ? &kept_ : nullptr; }

  // A number that no other call draws, though it may be drawn again after a rollback where the
  // writers take turns. It goes up from 1, so that a server with a seed repeats its draws.
  std::int64_t NextDraw();

 private:
  Store& store_;
  std::unique_ptr<Connection> connection_;
  bool inTransaction_ = false;
  KeptReads kept_;
};

}  // namespace server
