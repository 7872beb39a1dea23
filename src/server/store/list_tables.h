// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The indexed tables from which the lists of other players are read: what everybody may know of
// each registered player, the best endless runs, who takes part in which raid, and the social
// network's ids. Each is kept up to date in the transaction that changes what it reflects, so that
// no list reads every player, and a list costs the same however many players there are.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/date_time.h"

namespace server {

class Connection;
class Database;

// Makes the tables, and fills what plain SQL can from the rows of an older file. Portable SQL,
// which the schema step that brings them runs; FillListTables does the rest in the same step.
extern const char kListTables[];
void FillListTables(Connection& connection);

// What others see of a registered player, as the user data holds it: a list reads the numbers and
// leaves out a player whose numbers it cannot read.
struct StoredProfile {
  std::string nickname;
  std::string level;
  std::string stageId;
  std::string profileUnitId;
};

// A player's best endless run. Of equal scores, the one reached first ranks first.
struct BestRun {
  std::string playerId;
  int score = 0;
  std::int64_t order = 0;
};

// A raid or a player, with its place in the order in which they came.
struct OrderedId {
  std::string id;
  std::int64_t order = 0;
};

// Reads and keeps the tables within the call's transaction.
class ListTables {
 public:
  explicit ListTables(Database& database) : database_(database) {}

  // Follows a write of the player's user data. Whoever has a nickname is registered, and is given
  // a number once, from 1 up; a removed player leaves a gap.
  void Reflect(std::string_view playerId, std::string_view key, std::string_view value) const;
  std::optional<StoredProfile> ProfileOf(std::string_view playerId) const;
  // The highest number given, 0 while nobody has registered.
  std::int64_t LastPlayerNumber() const;
  std::optional<std::string> PlayerNumbered(std::int64_t number) const;
  // Up to that many, from the number on in order.
  std::vector<std::string> PlayersFrom(std::int64_t number, std::int64_t count) const;

  // Keeps the higher of the two.
  void KeepBestRun(std::string_view playerId, int score) const;
  std::optional<BestRun> BestRunOf(std::string_view playerId) const;
  // The best first.
  std::vector<BestRun> BestRuns(std::int64_t count) const;

  // After the raid's record has been put.
  void Enrol(std::string_view uuid, std::string_view playerId, bool finder, DateTime endsAt) const;
  // Found or attacked by the player, or only found, and ending after the time when one is given.
  std::vector<OrderedId> RaidsOf(std::string_view playerId, bool foundOnly,
                                 std::optional<DateTime> endingAfter = std::nullopt) const;
  std::vector<std::string> RaidsEndedBefore(DateTime time) const;
  void ForgetRaid(std::string_view uuid) const;

  // A player has one social id, which several may claim. The first link comes first.
  void LinkSocialId(std::string_view playerId, std::string_view socialId) const;
  std::vector<OrderedId> PlayersLinkedTo(std::string_view socialId) const;

  // From every table, when the player is removed.
  void ForgetPlayer(std::string_view playerId) const;

 private:
  Database& database_;
};

}  // namespace server
