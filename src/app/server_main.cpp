// SPDX-License-Identifier: GPL-3.0-or-later
#include <fmt/format.h>

#include <cstdio>

#include "platform/storage/folders.h"
#include "platform/storage/install_folder.h"
#include "platform/text/command_line.h"
#include "platform/text/numbers.h"
#include "server/server.h"
#include "server/store/postgresql_address.h"
#include "server/web/http_listener.h"

namespace {

constexpr char kProgram[] = "lantern-lane-server";
constexpr int kHighestPort = 65535;

void PrintFault(std::string_view where, std::string_view what) {
  fmt::print(stderr, "{}: {}: {}\n", kProgram, where, what);
}

void PrintNotice(std::string_view what) {
  fmt::print(stderr, "{}: {}\n", kProgram, what);
}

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

// The server's own, so that it never opens the database of a game played on the same account.
std::filesystem::path UsualDataFolder() {
  return UserDataHome() / kProgram;
}

void Serve(const server::ServerOptions& options, const Address& address) {
  server::Server server(options);
  server::HttpListener listener(server, address.host, address.port);
  fmt::print("listening on http://{}:{}\n", address.host, listener.Port());
  std::fflush(stdout);
  listener.Run();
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

void Declare(CLI::App& app, server::ServerOptions& options, std::string& address) {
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
  app.add_option("--listen", address, "HOST:PORT; port 0 takes a free one")
      ->capture_default_str()
      ->check(ReadableBy(ReadAddress));
  app.add_option("--content-dir", options.contentFolder, "The baked content to serve")
      ->type_name("DIR");
  app.add_option("--seed", options.seed, "Makes every draw repeatable");
  app.add_flag("--maintenance", options.maintenance, "Tell every player of maintenance");
  app.add_flag("--test-controls", options.testControls,
               "Let any client move the clock, fail calls and switch maintenance");
  DeclareLimits(app, options.limits);
}

}  // namespace

int main(int argc, char** argv) {
  server::ServerOptions options{
      .contentFolder = ContentFolder(), .onFault = PrintFault, .onNotice = PrintNotice};
  std::string address = "127.0.0.1:8640";
  CLI::App app("The backend of Lantern Lane, over HTTP.", kProgram);
  Declare(app, options, address);
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;
  try {
    if (options.dataFolder.empty()) options.dataFolder = UsualDataFolder();
    Serve(options, ReadAddress(address));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", kProgram, error.what());
    return 1;
  }
}
