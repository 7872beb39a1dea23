// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/wire/http.h"
#include "platform/wire/test_controls.h"
#include "server/functions/registry.h"
#include "server/limits.h"
#include "server/player_turns.h"
#include "server/store/database.h"
#include "server/store/ticket_players.h"

namespace server {

struct ServerOptions {
  // The SQLite file lives in the data folder, unless a PostgreSQL database is named.
  std::filesystem::path dataFolder;
  std::string database;  // postgresql://USER@HOST/DB, or empty
  std::filesystem::path contentFolder;
  Durability durability = Durability::kPowerLoss;
  DamagedDatabase damagedDatabase = DamagedDatabase::kRefuse;
  std::optional<std::uint64_t> seed;  // a fresh one unless given
  bool maintenance = false;
  bool testControls = false;
  Limits limits;
  // Told of the server's own faults, which a client only sees as kInternalError.
  std::function<void(std::string_view where, std::string_view what)> onFault;
  // Told of what whoever runs the server should know, such as a transfer id that is turned away.
  std::function<void(std::string_view what)> onNotice;
};

// The whole backend: one function from a request to a response, over one database. Any number of
// threads may call it at once: the calls of different players run side by side, one player's in
// the order in which they arrived, and each in one transaction of its own.
class Server {
 public:
  static constexpr char kDatabaseFile[] = "server.db";

  // Throws when the database cannot be used.
  explicit Server(ServerOptions options);

  wire::Response Handle(const wire::Request& request);
  // Checks the database and copies it beside its file, for a clean end. Throws when either fails.
  // Any thread may call it, while calls run.
  void KeepCopy() { store_.KeepCopy(); }

  // For tests, between calls: fixture tables, fixture functions, and a look from the inside.
  Tables& AllTables() { return tables_; }
  Registry& Functions() { return registry_; }
  void ActAs(const std::string& playerId, const std::function<void(Context&)>& work);

 private:
  wire::Response Answer(const wire::Request& request, CallNote& note);
  wire::Response Route(const wire::Request& request, CallNote& note);
  wire::Response Post(std::string_view path, const wire::Request& request, CallNote& note);
  wire::Response Health();
  void LogCall(const CallNote& note, std::chrono::steady_clock::time_point started);
  // The turn of the player whom the ticket names, or of the device that signs in, and that
  // player's call counted.
  PlayerTurns::Turn TurnOf(const wire::Request& request, std::string_view call,
                           std::string_view ticket, const json::Value& params);
  std::optional<std::string> PlayerOf(const wire::Request& request, std::string_view ticket);
  void CountCall(const wire::Request& request, const std::string& playerId);
  // Makes the call again, on a fresh start, when its transaction lost a race.
  void Attempt(const wire::Request& request, CallNote& note,
               const std::function<void(Environment&)>& call);
  void ApplyControl(std::string_view name, const json::Value& params);
  void CountTowardsFailure(std::string_view name);
  Environment NewEnvironment(Database& database, const wire::Request& request, CallNote& note);
  TimeSpan ClockOffset();

  ServerOptions options_;
  const std::uint64_t seed_;
  Store store_;
  Tables tables_;
  Registry registry_;
  PlayerTurns turns_;
  CallLeases callLeases_;
  TicketPlayers ticketPlayers_;
  // Taken by the attempts of calls that lost a few races in a row.
  std::mutex retryTurn_;
  // The test controls, which any call may change.
  std::mutex controlsMutex_;
  TimeSpan clockOffset_;
  std::optional<backend::controls::FailCall> failure_;
};

}  // namespace server
