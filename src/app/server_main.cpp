#include <fmt/format.h>

#include <unistd.h>

#include <cstdio>

#include "platform/storage/folders.h"
#include "platform/storage/install_folder.h"
#include "platform/text/command_line.h"
#include "platform/text/numbers.h"
#include "server/server.h"
#include "server/web/call_workers.h"
#include "server/web/http_listener.h"

namespace {

constexpr char kProgram[] = "lantern-lane-server";
constexpr int kHighestPort = 65535;
constexpr int kMostWorkers = 1024;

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

void Serve(const server::ServerOptions& options, const Address& address, int workers) {
  server::Server server(options);
  server::HttpListener listener(server, address.host, address.port, workers);
  listener.Start();
  fmt::print("listening on http://{}:{}\n", address.host, listener.Port());
  std::fflush(stdout);
  for (;;) pause();
}

struct Settings {
  std::string address = "127.0.0.1:8640";
  int workers = server::CallWorkers::DefaultCount();
};

void Declare(CLI::App& app, server::ServerOptions& options, Settings& settings) {
  app.set_version_flag("--version", fmt::format("{} {}", kProgram, LANTERN_VERSION));
  app.add_option("--data-dir", options.dataFolder,
                 "Where the database lives (default: $XDG_DATA_HOME/lantern-lane-server)")
      ->type_name("DIR");
  app.add_option("--listen", settings.address, "HOST:PORT; port 0 takes a free one")
      ->capture_default_str()
      ->check(ReadableBy(ReadAddress));
  app.add_option("--workers", settings.workers, "How many calls may run at once")
      ->capture_default_str()
      ->check(CLI::Range(1, kMostWorkers));
  app.add_option("--content-dir", options.contentFolder, "The baked content to serve")
      ->type_name("DIR");
  app.add_option("--seed", options.seed, "Makes every draw repeatable");
  app.add_flag("--maintenance", options.maintenance, "Tell every player of maintenance");
  app.add_flag("--test-controls", options.testControls,
               "Let any client move the clock, fail calls and switch maintenance");
}

}  // namespace

int main(int argc, char** argv) {
  server::ServerOptions options{
      .contentFolder = ContentFolder(), .onFault = PrintFault, .onNotice = PrintNotice};
  Settings settings;
  CLI::App app("The backend of Lantern Lane, over HTTP.", kProgram);
  Declare(app, options, settings);
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;
  try {
    if (options.dataFolder.empty()) options.dataFolder = UsualDataFolder();
    Serve(options, ReadAddress(settings.address), settings.workers);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", kProgram, error.what());
    return 1;
  }
}
