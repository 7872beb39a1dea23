#include "server/server.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <random>

#include "platform/time/device_clock.h"
#include "server/api/calls.h"
#include "server/api/old_road.h"
#include "server/web/downloads.h"

namespace server {
namespace {

using namespace backend;

constexpr char kJsonType[] = "application/json";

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

std::optional<std::string> NameBelow(std::string_view folder, std::string_view path) {
  if (!path.starts_with(folder)) return std::nullopt;
  return std::string(path.substr(folder.size()));
}

}  // namespace

Server::Server(ServerOptions options)
    : options_(std::move(options)),
      seed_(options_.seed.value_or(FreshSeed())),
      database_(options_.dataFolder / kDatabaseFile, options_.durability, options_.damagedDatabase),
      tables_(options_.contentFolder),
      registry_(Registry::BuiltIn()) {}

wire::Response Server::Handle(const wire::Request& request) {
  try {
    return Route(request);
  } catch (const CallError& error) {
    return ErrorResponse(error.Code(), error.what());
  } catch (const std::exception& error) {
    // Not the server's fault, and the player can make room.
    if (IsDiskFull(error)) return ErrorResponse(kDiskFull, "the disk is full");
    if (options_.onFault) options_.onFault(request.target, error.what());
    return ErrorResponse(kInternalError, "the server failed");
  }
}

wire::Response Server::Route(const wire::Request& request) {
  Require(request.body.size() <= wire::kMaxRequestBytes, kTooLarge, "the request is too large");
  const auto path = wire::Unescape(request.target.substr(0, request.target.find('?')));
  Require(path.has_value(), kInvalidRequest, "the address is not valid");
  if (request.method == wire::Method::kGet) return ServeDownload(options_.contentFolder, *path);

  const std::lock_guard lock(mutex_);
  return Post(*path, request);
}

wire::Response Server::Post(std::string_view path, const wire::Request& request) {
  Environment environment = NewEnvironment();
  if (const auto call = NameBelow(wire::kCallPath, path)) {
    CountTowardsFailure(*call);
    const json::Value answer =
        AnswerCall(environment, registry_, *call, TicketOf(request), ParseParams(request.body));
    return {wire::kOk, kJsonType, json::Print(answer)};
  }
  if (const auto command = NameBelow(wire::kCommandPath, path)) {
    CountTowardsFailure(*command);
    return {wire::kOk, "text/plain", AnswerOldRoad(environment, registry_, *command, request.body)};
  }
  const auto control = NameBelow(wire::kControlPath, path);
  Require(control && options_.testControls, kUnknownCall, "there is no such address");
  ApplyControl(*control, ParseParams(request.body));
  return {wire::kOk, kJsonType, json::Write(Done{})};
}

void Server::ApplyControl(std::string_view name, const json::Value& params) {
  if (name == controls::MoveClock::kName) {
    const double seconds = ReadParams<controls::MoveClock>(params).seconds;
    clockOffset_ = clockOffset_ + TimeSpan::FromSeconds(seconds);
  } else if (name == controls::FailCall::kName) {
    failure_ = ReadParams<controls::FailCall>(params);
  } else if (name == controls::SetMaintenance::kName) {
    options_.maintenance = ReadParams<controls::SetMaintenance>(params).on;
  } else {
    throw CallError(kUnknownCall, "there is no such control");
  }
}

void Server::CountTowardsFailure(std::string_view name) {
  if (!failure_ || (!failure_->name.empty() && failure_->name != name)) return;
  if (failure_->nth > 1) {
    --failure_->nth;
    return;
  }
  failure_.reset();
  throw CallError(kUnavailable, "the call was made to fail");
}

Environment Server::NewEnvironment() {
  return {.database = database_,
          .tables = tables_,
          .dice = Dice(database_, seed_),
          .now = DeviceClock::UtcNow() + clockOffset_,
          .maintenance = options_.maintenance,
          .transferTries = transferTries_,
          .promotionTries = promotionTries_,
          .notice = options_.onNotice};
}

void Server::ActAs(const std::string& playerId, const std::function<void(Context&)>& work) {
  const std::lock_guard lock(mutex_);
  Environment environment = NewEnvironment();
  Context context(environment, Accounts(database_).LoginOf(playerId));
  database_.Transact([&] { work(context); });
}

}  // namespace server
