#include "server/server.h"

#include <cctype>
#include <cstring>
#include <random>
#include <thread>

#include "platform/time/device_clock.h"
#include "server/api/calls.h"
#include "server/api/old_road.h"
#include "server/log.h"
#include "server/web/downloads.h"

namespace server {
namespace {

using namespace backend;

constexpr char kJsonType[] = "application/json";
constexpr double kLongestHold = 60;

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
      return wire::kServerError;
    case kUnavailable:
      return wire::kUnavailable;
    default:
      return wire::kBadRequest;
  }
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

}  // namespace

Server::Server(ServerOptions options)
    : options_(std::move(options)),
      seed_(options_.seed.value_or(FreshSeed())),
      database_(options_.dataFolder / kDatabaseFile, options_.durability, options_.damagedDatabase),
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
  const std::lock_guard lock(mutex_);
  if (isHealth) return Health();
  note.name = path->substr(1);
  return Post(*path, request, note);
}

wire::Response Server::Post(std::string_view path, const wire::Request& request, CallNote& note) {
  Environment environment = NewEnvironment(note);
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
  } else if (name == controls::Hold::kName) {
    const double seconds =
        std::clamp(ReadParams<controls::Hold>(params).seconds, 0.0, kLongestHold);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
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

Environment Server::NewEnvironment(CallNote& note) {
  return {.database = database_,
          .tables = tables_,
          .dice = Dice(database_, seed_),
          .now = DeviceClock::UtcNow() + clockOffset_,
          .maintenance = options_.maintenance,
          .transferTries = transferTries_,
          .promotionTries = promotionTries_,
          .notice = options_.onNotice,
          .note = note};
}

// A load balancer asks this to learn whether to send players here.
wire::Response Server::Health() {
  try {
    database_.Find("SELECT count(*) FROM counters");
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
  const std::lock_guard lock(mutex_);
  CallNote note;
  Environment environment = NewEnvironment(note);
  Context context(environment, Accounts(database_).LoginOf(playerId));
  database_.Transact([&] { work(context); });
}

}  // namespace server
