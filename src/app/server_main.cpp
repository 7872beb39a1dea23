// SPDX-License-Identifier: GPL-3.0-or-later
#include <fmt/format.h>
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "network/shared/game_names.h"
#include "platform/storage/folders.h"
#include "platform/storage/install_folder.h"
#include "platform/text/command_line.h"
#include "platform/text/numbers.h"
#include "server/log.h"
#include "server/server.h"
#include "server/store/postgresql_address.h"
#include "server/web/call_workers.h"
#include "server/web/http_listener.h"

namespace {

using server::Log;
using server::LogLevel;
using Clock = std::chrono::steady_clock;

constexpr char kProgram[] = "lantern-lane-server";
constexpr int kHighestPort = 65535;
constexpr int kMostWorkers = 1024;
constexpr double kLongestStopSeconds = 3600;
// How often the wait for the calls in flight looks for a second signal.
constexpr std::chrono::milliseconds kSignalLook{50};

struct Address {
  std::string host;
  int port = -1;
};

Address ReadAddress(const std::string& text) {
  const std::size_t colon = text.rfind(':');
  Address address{.host = text.substr(0, colon)};
  if (colon != text.npos) address.port = TryParseInt(text.substr(colon + 1)).value_or(-1);
  if (address.host.empty() || address.port < 0 || address.port > kHighestPort) {
    throw std::invalid_argument("it must be HOST:PORT, such as 127.0.0.1:8640");
  }
  return address;
}

void ReadLogLevel(const std::string& name) {
  if (!server::LogLevelNamed(name)) {
    throw std::invalid_argument("it must be error, warning, info or debug");
  }
}

// The server's own, so that it never opens the database of a game played on the same account.
std::filesystem::path UsualDataFolder() {
  return UserDataHome() / kProgram;
}

// Earlier versions kept the server's database in the game's own data folder. It is not moved, only
// named: the game may have it open at this moment, in a server of its own that keeps the record of
// the player of this account, and a file moved from under an open database loses what it writes.
void TellOfOldDatabase(const std::filesystem::path& folder) {
  const std::filesystem::path own = folder / server::Server::kDatabaseFile;
  const std::filesystem::path old = UserDataHome() / "lantern-lane" / server::Server::kDatabaseFile;
  std::error_code absent;
  if (std::filesystem::exists(own, absent) || !std::filesystem::is_regular_file(old, absent))
    return;
  fmt::print(stderr,
             "{0}: warning: an earlier version kept this server's database in the game's folder, "
             "as {1}; this start makes a new, empty one, {2}. To serve the accounts of the old "
             "one, stop this server and the game, then move it here with: mv -f '{1}' '{2}' "
             "(and its -wal file beside it, if there is one). It is left where it is, since the "
             "game may have it open.\n",
             kProgram, old.string(), own.string());
}

// Each is far above what an honest game asks; 0 turns one off.
void DeclareLimits(CLI::App& app, server::Limits& limits) {
  app.add_option("--accounts-per-address", limits.newAccountsPerMinute,
                 "New accounts that one address may make in a minute")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  app.add_option("--call-burst", limits.calls.burst, "Calls that one player may make at once")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  app.add_option("--calls-per-minute", limits.calls.perMinute,
                 "Calls that one player may make in a minute beyond the burst")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  app.add_option("--event-log-entries", limits.eventLog.entries,
                 "Event log entries that one player may give in a day")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  app.add_option("--event-log-bytes", limits.eventLog.bytes,
                 "Bytes of event log entries that one player may give in a day")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  app.add_option("--kept-gifts", limits.keptGifts,
                 "Gifts that one player's box keeps; the oldest go when more come")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--trusted-proxy", limits.trustedProxies,
                 "A proxy's address whose X-Forwarded-For names the client; may be repeated")
      ->type_name("ADDRESS");
}

struct Settings {
  std::string address = "127.0.0.1:8640";
  int workers = server::CallWorkers::DefaultCount();
  double stopSeconds = 10;
  std::string logLevel = "info";
};

// Blocked in every thread, the workers' among them, so that only the main thread takes them, and
// only when it waits for them.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

std::string_view NameOf(int signal) {
  return signal == SIGINT ? "SIGINT" : "SIGTERM";
}

// Waits for the calls in flight until the deadline, and ends at once at a second signal. Gives
// the count of the calls still unanswered.
int WaitForCalls(server::HttpListener& listener, const sigset_t& signals,
                 Clock::time_point deadline) {
  while (true) {
    const int left = listener.WaitForCalls(std::min(deadline, Clock::now() + kSignalLook));
    if (left == 0 || Clock::now() >= deadline) return left;
    const timespec now{};
    if (const int second = sigtimedwait(&signals, nullptr, &now); second > 0) {
      Log(LogLevel::kWarning, "{} again: ending at once, {} calls unanswered and no copy kept",
          NameOf(second), left);
      std::_Exit(1);
    }
  }
}

// True when it was kept, or when there is none to keep: a PostgreSQL database is kept by its own
// server, and this one copies nothing of it.
bool KeepCopy(server::Server& server, const server::ServerOptions& options) {
  if (!options.database.empty()) {
    Log(LogLevel::kInfo, "no copy to keep: the PostgreSQL server keeps the database");
    return true;
  }
  try {
    server.KeepCopy();
    Log(LogLevel::kInfo, "kept the copy of the database from this clean end");
    return true;
  } catch (const std::exception& error) {
    Log(LogLevel::kError, "cannot keep a copy of the database at this end: {}", error.what());
    return false;
  }
}

// Each step on a line of its own. A call cut at the deadline still holds its worker, and with it
// the server, so the process then ends without taking them down.
int Stop(server::Server& server, const server::ServerOptions& options,
         server::HttpListener& listener, const sigset_t& signals, int signal, double seconds) {
  Log(LogLevel::kInfo, "{}: stopped taking connections; waiting up to {} s for the calls in flight",
      NameOf(signal), seconds);
  listener.StopTaking();
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  const int cut =
      WaitForCalls(listener, signals, std::chrono::time_point_cast<Clock::duration>(deadline));
  if (cut == 0) Log(LogLevel::kInfo, "answered every call in flight");
  if (cut > 0) Log(LogLevel::kWarning, "cut {} calls at the deadline, unanswered", cut);
  listener.Stop(cut > 0);
  const int status = KeepCopy(server, options) ? 0 : 1;
  Log(LogLevel::kInfo, "stopped");
  if (cut > 0) std::_Exit(status);
  return status;
}

int Serve(const server::ServerOptions& options, const Address& address, const Settings& settings) {
  const sigset_t signals = BlockStopSignals();
  server::Server server(options);
  server::HttpListener listener(server, address.host, address.port, settings.workers);
  listener.Start();
  fmt::print("listening on http://{}:{}\n", address.host, listener.Port());
  std::fflush(stdout);
  int signal = 0;
  sigwait(&signals, &signal);
  return Stop(server, options, listener, signals, signal, settings.stopSeconds);
}

void Declare(CLI::App& app, server::ServerOptions& options, Settings& settings) {
  app.set_version_flag("--version", fmt::format("{} {}", kProgram, LANTERN_VERSION));
  app.add_option("--data-dir", options.dataFolder,
                 "Where the database lives (default: $XDG_DATA_HOME/lantern-lane-server)")
      ->type_name("DIR");
  app.add_option("--database", options.database,
                 "A PostgreSQL database in place of the SQLite file, such as "
                 "postgresql://USER@HOST/DB")
      ->type_name("URI")
      ->check(ReadableBy([](const std::string& text) {
        if (!server::PostgresqlAddress::IsOne(text)) {
          throw std::invalid_argument("it must begin with postgresql://");
        }
      }));
  app.add_option("--listen", settings.address, "HOST:PORT; port 0 takes a free one")
      ->capture_default_str()
      ->check(ReadableBy(ReadAddress));
  app.add_option("--workers", settings.workers, "How many calls may run at once")
      ->capture_default_str()
      ->check(CLI::Range(1, kMostWorkers));
  app.add_option("--stop-deadline", settings.stopSeconds,
                 "Seconds that a stop waits for the calls in flight")
      ->type_name("SECONDS")
      ->capture_default_str()
      ->check(CLI::Range(0.0, kLongestStopSeconds));
  app.add_option("--log-level", settings.logLevel, "error, warning, info (a line a call) or debug")
      ->type_name("LEVEL")
      ->capture_default_str()
      ->check(ReadableBy(ReadLogLevel));
  app.add_option("--content-dir", options.contentFolder, "The baked content to serve")
      ->type_name("DIR");
  app.add_option("--seed", options.seed, "Makes every draw repeatable");
  app.add_flag("--maintenance", options.maintenance, "Tell every player of maintenance");
  app.add_flag("--test-controls", options.testControls,
               "Let any client move the clock, fail calls and switch maintenance");
  DeclareLimits(app, options.limits);
}

void StartLog(const Settings& settings) {
  server::SetLogLevel(server::LogLevelNamed(settings.logLevel).value());
  server::SetLogSink([](LogLevel level, std::string_view line) {
    fmt::print(stderr, "{}: {}: {}\n", kProgram, server::NameOf(level), line);
    std::fflush(stderr);
  });
}

}  // namespace

int main(int argc, char** argv) {
  ProgramNames::Set(GameNames());
  server::ServerOptions options{
      .contentFolder = ContentFolder(),
      .onFault = [](std::string_view where,
                    std::string_view what) { Log(LogLevel::kError, "{}: {}", where, what); },
      .onNotice = [](std::string_view what) { Log(LogLevel::kWarning, "{}", what); }};
  Settings settings;
  CLI::App app("The backend of Lantern Lane, over HTTP.", kProgram);
  Declare(app, options, settings);
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;
  StartLog(settings);
  try {
    if (options.dataFolder.empty()) {
      options.dataFolder = UsualDataFolder();
      if (options.database.empty()) TellOfOldDatabase(options.dataFolder);
    }
    return Serve(options, ReadAddress(settings.address), settings);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", kProgram, error.what());
    return 1;
  }
}
