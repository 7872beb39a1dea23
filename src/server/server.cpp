// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/server.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

#include <random>
#include <thread>

#include "platform/time/device_clock.h"
#include "platform/wire/secrets.h"
#include "server/api/calls.h"
#include "server/api/client_address.h"
#include "server/api/old_road.h"
#include "server/log.h"
#include "server/store/postgresql_engine.h"
#include "server/store/sqlite_engine.h"
#include "server/web/downloads.h"

namespace server {
namespace {

using namespace backend;

constexpr char kJsonType[] = "application/json";
constexpr double kLongestHold = 60;
// A call that keeps losing races to others is answered as busy rather than waited on for ever.
// Between attempts it steps aside for a while that grows, so that a crowd around one row thins.
constexpr int kMostAttempts = 20;
constexpr int kAttemptsBeforeTurns = 3;
constexpr std::chrono::microseconds kLongestStepAside{50'000};

std::uint64_t FreshSeed() {
  std::random_device source;
  return std::uniform_int_distribution<std::uint64_t>()(source);
}

wire::Status StatusOf(ErrorCode code) {
  switch (code) {
    case kNotAuthenticated:
    case kNotAuthorized:
      return wire::kUnauthorized;
    case kUnknownCall:
      return wire::kNotFound;
    case kInternalError:
    case kDiskFull:
      return wire::kServerError;
    case kUnavailable:
      return wire::kUnavailable;
    default:
      return wire::kBadRequest;
  }
}

bool IsDiskFull(const std::exception& error) {
  if (dynamic_cast<const DiskFull*>(&error)) return true;
  const auto* database = dynamic_cast<const SQLite::Exception*>(&error);
  return database && database->getErrorCode() == SQLITE_FULL;
}

wire::Response ErrorResponse(ErrorCode code, std::string message) {
  return {StatusOf(code), kJsonType, json::Write(Error{code, std::move(message)})};
}

std::string_view TicketOf(const wire::Request& request) {
  const auto header = request.headers.find(std::string(kTicketHeader));
  return header == request.headers.end() ? std::string_view() : header->second;
}

// A call's name as a line of the log shows it: whatever a client sent, it stays one short line.
std::string Printable(std::string_view name) {
  constexpr std::size_t kLongest = 120;
  std::string shown(name.substr(0, kLongest));
  for (char& letter : shown) {
    const bool plain = std::isalnum(static_cast<unsigned char>(letter)) != 0;
    if (!plain && std::strchr("/_-. ", letter) == nullptr) letter = '?';
  }
  return shown;
}

std::optional<std::string> NameBelow(std::string_view folder, std::string_view path) {
  if (!path.starts_with(folder)) return std::nullopt;
  return std::string(path.substr(folder.size()));
}

void StepAside(int attempt) {
  thread_local std::minstd_rand dice(std::random_device{}());
  const auto most =
      std::min(kLongestStepAside, std::chrono::microseconds(250 << std::min(attempt, 16)));
  std::this_thread::sleep_for(most * std::uniform_real_distribution(0.5, 1.0)(dice));
}

std::unique_ptr<Engine> EngineOf(const ServerOptions& options) {
  if (!options.database.empty()) return std::make_unique<PostgresqlEngine>(options.database);
  return std::make_unique<SqliteEngine>(options.dataFolder / Server::kDatabaseFile,
                                        options.durability, options.damagedDatabase);
}

std::string_view TextOf(const json::Value& params, std::string_view name) {
  const json::Value* value = params.Find(name);
  return value && value->IsString() ? std::string_view(value->AsString()) : std::string_view();
}

}  // namespace

Server::Server(ServerOptions options)
    : options_(std::move(options)),
      seed_(options_.seed.value_or(FreshSeed())),
      store_(EngineOf(options_)),
      tables_(options_.contentFolder),
      registry_(Registry::BuiltIn()) {}

// A line for each post, once it is answered; downloads go by without one.
wire::Response Server::Handle(const wire::Request& request) {
  const auto started = std::chrono::steady_clock::now();
  CallNote note;
  wire::Response response = Answer(request, note);
  if (!note.name.empty()) LogCall(note, started);
  return response;
}

wire::Response Server::Answer(const wire::Request& request, CallNote& note) {
  try {
    return Route(request, note);
  } catch (const CallError& error) {
    note.code = error.Code();
    return ErrorResponse(error.Code(), error.what());
  } catch (const std::exception& error) {
    // Not the server's fault, and the player can make room.
    if (IsDiskFull(error)) {
      note.code = kDiskFull;
      return ErrorResponse(kDiskFull, "the disk is full");
    }
    note.code = kInternalError;
    if (options_.onFault) options_.onFault(request.target, error.what());
    return ErrorResponse(kInternalError, "the server failed");
  }
}

wire::Response Server::Route(const wire::Request& request, CallNote& note) {
  Require(request.body.size() <= wire::kMaxRequestBytes, kTooLarge, "the request is too large");
  const auto path = wire::Unescape(request.target.substr(0, request.target.find('?')));
  Require(path.has_value(), kInvalidRequest, "the address is not valid");
  const bool isHealth = *path == wire::kHealthPath;
  if (request.method == wire::Method::kGet && !isHealth) {
    return ServeDownload(options_.contentFolder, *path);
  }
  if (isHealth) return Health();
  note.name = path->substr(1);
  return Post(*path, request, note);
}

wire::Response Server::Post(std::string_view path, const wire::Request& request, CallNote& note) {
  if (const auto call = NameBelow(wire::kCallPath, path)) {
    CountTowardsFailure(*call);
    const json::Value params = ParseParams(request.body);
    const std::string_view ticket = TicketOf(request);
    const PlayerTurns::Turn turn = TurnOf(request, *call, ticket, params);
    json::Value answer;
    Attempt(request, note, [&](Environment& environment) {
      answer = AnswerCall(environment, registry_, *call, ticket, params);
    });
    return {wire::kOk, kJsonType, json::Print(answer)};
  }
  if (const auto command = NameBelow(wire::kCommandPath, path)) {
    CountTowardsFailure(*command);
    const json::Value params = ReadOldRoadForm(request.body);
    const PlayerTurns::Turn turn = TurnOf(request, *command, TextOf(params, "token"), params);
    std::string answer;
    Attempt(request, note, [&](Environment& environment) {
      answer = AnswerOldRoad(environment, registry_, *command, params);
    });
    return {wire::kOk, "text/plain", std::move(answer)};
  }
  const auto control = NameBelow(wire::kControlPath, path);
  Require(control && options_.testControls, kUnknownCall, "there is no such address");
  ApplyControl(*control, ParseParams(request.body));
  return {wire::kOk, kJsonType, json::Write(Done{})};
}

// A ticket names its player for good, so the player is known before the call's transaction.
PlayerTurns::Turn Server::TurnOf(const wire::Request& request, std::string_view call,
                                 std::string_view ticket, const json::Value& params) {
  if (call == calls::SignIn::kName) {
    const std::string_view device = TextOf(params, "device_id");
    return turns_.Take(device.empty() ? "" : "device " + wire::Digest(device));
  }
  if (ticket.empty()) return turns_.Take("");
  const std::optional<std::string> playerId = PlayerOf(request, ticket);
  if (!playerId) return turns_.Take("");
  PlayerTurns::Turn turn = turns_.Take("player " + *playerId);
  CountCall(request, *playerId);
  return turn;
}

std::optional<std::string> Server::PlayerOf(const wire::Request& request, std::string_view ticket) {
  if (std::optional<std::string> known = ticketPlayers_.Find(ticket)) return known;
  std::optional<Login> login;
  CallNote unseen;
  Attempt(request, unseen, [&](Environment& environment) {
    environment.database.Transact([&] { login = Accounts(environment.database).FindLogin(ticket); },
                                  Access::kRead);
  });
  if (!login) return std::nullopt;
  ticketPlayers_.Remember(ticket, login->playerId);
  return login->playerId;
}

// Counted on its own before the call, so that a call that is refused later counts too, and a
// call that only reads writes nothing but, now and then, a batch of tokens for this process.
// Calls from within the game's own process name no address and are not limited.
void Server::CountCall(const wire::Request& request, const std::string& playerId) {
  if (options_.limits.calls.burst <= 0) return;  // no limit, so nothing to count
  if (ClientAddress(request, options_.limits.trustedProxies).empty()) return;
  const DateTime now = DeviceClock::UtcNow() + ClockOffset();
  if (callLeases_.SpendLeased(playerId, now)) return;
  bool taken = false;
  CallNote unseen;
  Attempt(request, unseen, [&](Environment& environment) {
    environment.database.Transact([&] {
      taken = callLeases_.TakeBatch(environment.database, options_.limits.calls, playerId,
                                    environment.now);
    });
  });
  if (!taken) throw CallError(kUnavailable, "too many calls; try again in a moment");
}

// Each attempt notes the call afresh, so that its line in the log names the function once. The
// attempts after the first few take turns with those of the other calls that keep losing, which
// otherwise kept meeting each other: on PostgreSQL, calls of players whose rows share index pages
// lose races to each other now and then, and a burst of them lost twenty in a row.
void Server::Attempt(const wire::Request& request, CallNote& note,
                     const std::function<void(Environment&)>& call) {
  const CallNote before = note;
  for (int attempt = 1;; ++attempt) {
    {
      std::unique_lock retrying(retryTurn_, std::defer_lock);
      if (attempt > kAttemptsBeforeTurns) retrying.lock();
      note = before;
      Database database(store_);
      Environment environment = NewEnvironment(database, request, note);
      try {
        return call(environment);
      } catch (const Conflict&) {
        if (attempt == kMostAttempts) throw CallError(kUnavailable, "the server is too busy");
      }
    }
    StepAside(attempt);
  }
}

void Server::ApplyControl(std::string_view name, const json::Value& params) {
  const std::lock_guard lock(controlsMutex_);
  if (name == controls::MoveClock::kName) {
    const double seconds = ReadParams<controls::MoveClock>(params).seconds;
    clockOffset_ = clockOffset_ + TimeSpan::FromSeconds(seconds);
  } else if (name == controls::FailCall::kName) {
    failure_ = ReadParams<controls::FailCall>(params);
  } else if (name == controls::SetMaintenance::kName) {
    options_.maintenance = ReadParams<controls::SetMaintenance>(params).on;
  } else if (name == controls::Hold::kName) {
    const double seconds =
        std::clamp(ReadParams<controls::Hold>(params).seconds, 0.0, kLongestHold);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  } else {
    throw CallError(kUnknownCall, "there is no such control");
  }
}

void Server::CountTowardsFailure(std::string_view name) {
  const std::lock_guard lock(controlsMutex_);
  if (!failure_ || (!failure_->name.empty() && failure_->name != name)) return;
  if (failure_->nth > 1) {
    --failure_->nth;
    return;
  }
  failure_.reset();
  throw CallError(kUnavailable, "the call was made to fail");
}

Environment Server::NewEnvironment(Database& database, const wire::Request& request,
                                   CallNote& note) {
  const std::lock_guard lock(controlsMutex_);
  return {.database = database,
          .tables = tables_,
          .dice = Dice(database, seed_),
          .now = DeviceClock::UtcNow() + clockOffset_,
          .maintenance = options_.maintenance,
          .kept = KeptWrites(database),
          .limits = options_.limits,
          .callLeases = callLeases_,
          .address = ClientAddress(request, options_.limits.trustedProxies),
          .notice = options_.onNotice,
          .note = note};
}

TimeSpan Server::ClockOffset() {
  const std::lock_guard lock(controlsMutex_);
  return clockOffset_;
}

// A load balancer asks this to learn whether to send players here: not while the database cannot
// answer, or cannot take a write.
wire::Response Server::Health() {
  try {
    Database database(store_);
    database.Transact([&] { database.Find("SELECT 1 FROM counters LIMIT 1"); }, Access::kRead);
    return {wire::kOk, "text/plain", "ok\n"};
  } catch (const std::exception& error) {
    Log(LogLevel::kWarning, "the database does not answer: {}", error.what());
    return {wire::kUnavailable, "text/plain", "the database does not answer\n"};
  }
}

void Server::LogCall(const CallNote& note, std::chrono::steady_clock::time_point started) {
  if (!Logs(LogLevel::kInfo)) return;
  const std::chrono::duration<double, std::milli> spent =
      std::chrono::steady_clock::now() - started;
  Log(LogLevel::kInfo, "{} player {} result {} in {:.1f} ms", Printable(note.name),
      note.player.empty() ? "-" : note.player, note.code, spent.count());
}

void Server::ActAs(const std::string& playerId, const std::function<void(Context&)>& work) {
  const PlayerTurns::Turn turn = turns_.Take("player " + playerId);
  CallNote unseen;
  Attempt({}, unseen, [&](Environment& environment) {
    Context context(environment, Accounts(environment.database).LoginOf(playerId));
    environment.database.Transact([&] { work(context); });
  });
}

}  // namespace server
