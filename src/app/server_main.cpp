#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/storage/files.h"
#include "platform/storage/install_folder.h"
#include "platform/text/numbers.h"
#include "server/server.h"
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

void Serve(const server::ServerOptions& options, const std::string& address) {
  const std::size_t colon = address.rfind(':');
  const std::string host = address.substr(0, colon);
  const int port = colon == address.npos ? -1 : TryParseInt(address.substr(colon + 1)).value_or(-1);
  if (host.empty() || port < 0 || port > kHighestPort) {
    throw std::invalid_argument("--listen needs HOST:PORT");
  }

  server::Server server(options);
  server::HttpListener listener(server, host, port);
  fmt::print("listening on http://{}:{}\n", host, listener.Port());
  std::fflush(stdout);
  listener.Run();
}

}  // namespace

int main(int argc, char** argv) {
  server::ServerOptions options{
      .contentFolder = ContentFolder(), .onFault = PrintFault, .onNotice = PrintNotice};
  std::string address = "127.0.0.1:8640";

  CLI::App app("The backend of Lantern Lane, over HTTP.", kProgram);
  app.set_version_flag("--version", LANTERN_VERSION);
  app.add_option("--data-dir", options.dataFolder, "Where the database lives");
  app.add_option("--listen", address, "HOST:PORT; port 0 takes a free one")->capture_default_str();
  app.add_option("--content-dir", options.contentFolder, "The baked content to serve");
  app.add_option("--seed", options.seed, "Makes every draw repeatable");
  app.add_flag("--maintenance", options.maintenance, "Tell every player of maintenance");
  app.add_flag("--test-controls", options.testControls,
               "Let any client move the clock, fail calls and switch maintenance");
  try {
    app.parse(argc, argv);
    if (options.dataFolder.empty()) options.dataFolder = DataFolder();
    Serve(options, address);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", kProgram, error.what());
    return 1;
  }
}
