// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/date_time.h"
#include "server/limits.h"
#include "server/store/accounts.h"
#include "server/store/call_leases.h"
#include "server/store/collection.h"
#include "server/store/dice.h"
#include "server/store/kept_writes.h"
#include "server/store/list_tables.h"
#include "server/store/player.h"
#include "server/store/rematches.h"
#include "server/store/tables.h"
#include "server/store/try_limit.h"

namespace server {

// What a call's line in the log tells of it, filled in as the call goes: its name, the player who
// made it once known, and its result code.
struct CallNote {
  std::string name;
  std::string player;
  int code = 0;
};

// What is the same for every step of one call.
struct Environment {
  Database& database;
  Tables& tables;
  Dice dice;
  DateTime now;
  bool maintenance = false;
  KeptWrites kept;  // what stays of a call that is refused
  const Limits& limits;
  CallLeases& callLeases;
  std::string address;  // the client's; empty within the game's process, which is not limited
  const std::function<void(std::string_view)>& notice;
  CallNote& note;
};

// All that a signed-in call may touch, inside its one transaction. Nothing from it outlives the
// call.
class Context {
 public:
  Context(Environment& environment, Login login)
      : environment_(environment), login_(std::move(login)) {}

  // The caller may not have registered yet.
  Player Caller() const { return PlayerOf(login_.playerId); }
  // These three know registered players only, so none of the built-in friends.
  std::optional<Player> FindPlayer(std::string_view id) const;
  std::vector<Player> AllPlayers() const;
  std::vector<Player> PlayersWith(std::string_view key, std::string_view value) const;
  // PlayersWith and HolderOf look up codes only: the values of "public_id",
  // "support_id" and "player_id", which an index finds.
  // The one registered player who holds the value under the key. None when several do, since
  // nobody can tell then whose it is.
  std::optional<Player> HolderOf(std::string_view key, std::string_view value) const;
  // Whether that is an account's id, registered or not.
  bool AccountExists(std::string_view id) const;

  // Whether the title data "npc_friend_id_list" names the id.
  bool IsBuiltInFriend(std::string_view id) const;

  // These throw when the table is missing.
  template <class Model>
  const Model& TitleData(std::string_view key) const {
    return AllTables().Parsed<Model>(TableKind::kTitle, key);
  }
  template <class Model>
  const Model& ServerTable(std::string_view name) const {
    return AllTables().Parsed<Model>(TableKind::kServer, name);
  }
  // Empty when there is no such catalogue.
  const backend::Catalog& Catalog(std::string_view name) const;
  Tables& AllTables() const { return environment_.tables; }

  template <class Record>
  Collection<Record> Shared(std::string name) const {
    return Collection<Record>(environment_.database, std::move(name));
  }
  // What the lists of other players are read from.
  ListTables Lists() const { return ListTables(environment_.database); }
  // 1 the first time for each name, then 2, and so on.
  std::int64_t NextNumber(std::string_view counter) const;

  // In UTC. It stands still during the call.
  DateTime Now() const { return environment_.now; }
  Dice& Random() const { return environment_.dice; }
  bool IsMaintenance() const { return environment_.maintenance; }
  // The wrong passwords given for transfer ids, kept across calls.
  TryLimit TransferTries() const { return LimitOf("transfer"); }
  // The wrong promotion codes that each player gave.
  TryLimit PromotionTries() const { return LimitOf("promotion"); }
  const Limits& ServerLimits() const { return environment_.limits; }
  // The event log entries that the caller gave today.
  EventLogDays CallerEventLogDays() const {
    return EventLogDays(environment_.database, login_.playerId);
  }
  // When the caller may next battle each friend.
  Rematches CallerRematches() const { return Rematches(environment_.database, login_.playerId); }
  // Tells whoever runs the server. Never hand it a secret.
  void Notice(std::string_view what) const;

  bool IsDeviceLinked() const { return login_.deviceLinked; }
  // False when that is not the device of the caller's account.
  bool UnlinkDevice(std::string_view deviceId) const;
  // Account migration: the caller's device signs in as that player from now on, and the player's
  // old device finds that it has lost the account. The caller's own record is left behind.
  void MoveDeviceTo(const Player& player) const;

 private:
  Player PlayerOf(std::string id) const {
    return Player(environment_.database, std::move(id), environment_.limits.keptGifts);
  }
  TryLimit LimitOf(std::string kind) const {
    return TryLimit(environment_.database, environment_.kept, std::move(kind));
  }
  std::vector<Player> RegisteredAmong(const std::vector<std::string>& ids) const;

  Environment& environment_;
  Login login_;
};

}  // namespace server
