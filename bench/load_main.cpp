// SPDX-License-Identifier: GPL-3.0-or-later
// Plays many players at once against a lantern-lane-server on this machine, and prints what each
// call took. Not part of the tests: its figures belong to a quiet machine.

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <numeric>
#include <random>
#include <regex>
#include <thread>

#include "load/call_figures.h"
#include "load/load_client.h"
#include "network/shared/game_names.h"
#include "platform/text/command_line.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kProgram[] = "lantern-lane-load";
constexpr int kMostClients = 2000;
constexpr int kMostPlayers = 1'000'000;
constexpr double kLongestSeconds = 3600;
constexpr int kMostSessions = 1'000'000;
constexpr int kLongestPause = 60'000;

struct Settings {
  std::string server;
  int players = 1000;
  int clients = 200;
  double seconds = 120;
  int sessions = 10'000;  // for each client
  std::string session = "full";
  std::string devicePrefix = "load-player-";
  // Less than a player's game ever leaves between two screens' calls: a scene's fade out and in
  // takes 0.6 s, a battle minutes. 0 makes a closed loop, which measures what the server can do.
  int pauseMilliseconds = 180;
  bool registered = false;
};

// Load goes only to this machine.
void ReadLoopbackUrl(const std::string& url) {
  static const std::regex kLoopback(R"(http://(127\.[0-9.]+|localhost|\[::1\]):[0-9]+)");
  if (!std::regex_match(url, kLoopback)) {
    throw std::invalid_argument("it must be http://127.0.0.1:PORT or another loopback address");
  }
}

void ReadSessionKind(const std::string& name) {
  if (name != "full" && name != "sign-in")
    throw std::invalid_argument("it must be full or sign-in");
}

// An option of at least 1 and at most `most`, whose default is shown.
template <class Value>
void AddBounded(CLI::App& app, const char* name, Value& value, const char* what, Value most) {
  app.add_option(name, value, what)->capture_default_str()->check(CLI::Range(Value{1}, most));
}

void Declare(CLI::App& app, Settings& settings) {
  app.set_version_flag("--version", fmt::format("{} {}", kProgram, LANTERN_VERSION));
  app.add_option("--server", settings.server, "The server, on a loopback address")
      ->required()
      ->type_name("URL")
      ->check(ReadableBy(ReadLoopbackUrl));
  AddBounded(app, "--players", settings.players, "Players registered before the run, K",
             kMostPlayers);
  AddBounded(app, "--clients", settings.clients, "Clients that play at once, N", kMostClients);
  AddBounded(app, "--seconds", settings.seconds, "How long the clients play", kLongestSeconds);
  AddBounded(app, "--sessions", settings.sessions, "The most sessions that each client plays",
             kMostSessions);
  app.add_option("--session", settings.session,
                 "full (sign in, data, friends, helpers, 3 battles, a draw, a gift, writes) or "
                 "sign-in")
      ->capture_default_str()
      ->check(ReadableBy(ReadSessionKind));
  app.add_option("--pause", settings.pauseMilliseconds,
                 "Milliseconds that each client waits before each call of a session, as a "
                 "player's game does between calls; 0 sends each call as the last one is answered")
      ->type_name("MS")
      ->capture_default_str()
      ->check(CLI::Range(0, kLongestPause));
  app.add_flag("--registered", settings.registered,
               "The players are registered already, by an earlier run on this database: play at "
               "once");
  app.add_option("--device-prefix", settings.devicePrefix,
                 "Names the players' devices, so that a later run finds them registered")
      ->capture_default_str();
}

std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return fmt::format("{} {} {}", one, five, fifteen);
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs `work(clientNumber, client)` on a thread for each client, and merges their figures.
template <class Work>
CallFigures OnClients(const Settings& settings, std::chrono::milliseconds pause, Work work) {
  std::vector<CallFigures> figures(settings.clients);
  {
    std::vector<std::jthread> threads;
    for (int client = 0; client < settings.clients; ++client) {
      threads.emplace_back([&, client] {
        LoadClient loadClient(settings.server, figures[client], pause);
        work(client, loadClient);
      });
    }
  }
  CallFigures all;
  for (const CallFigures& each : figures) all.Merge(each);
  return all;
}

std::string DeviceOf(const Settings& settings, int player) {
  return settings.devicePrefix + std::to_string(player);
}

// Players that a run before registered are only signed in, and given what their records lack.
bool Register(const Settings& settings) {
  CallFigures figures;
  const std::optional<ItemAll> items =
      LoadClient(settings.server, figures).ReadItems(settings.devicePrefix + "tables");
  if (!items) {
    fmt::print(stderr, "{}: the server at {} gave no table of items\n", kProgram, settings.server);
    return false;
  }
  std::atomic<int> next = 0;
  const Clock::time_point start = Clock::now();
  const CallFigures registered = OnClients(settings, {}, [&](int, LoadClient& client) {
    for (int player = next++; player < settings.players; player = next++) {
      client.Register(DeviceOf(settings, player), *items);
    }
  });
  const double seconds = SecondsSince(start);
  fmt::print("registered {} players in {:.1f} s\n", settings.players, seconds);
  registered.Print(stdout, seconds);
  return registered.Errors() == 0;
}

// Those who play at one moment are any of the community, not players who registered one after
// the other, whose rows lie side by side in the database. The order is the same in every run.
std::vector<int> PlayingOrder(int players) {
  constexpr std::uint32_t kOrderSeed = 42;
  std::vector<int> order(players);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), std::mt19937(kOrderSeed));
  return order;
}

CallFigures Play(const Settings& settings, double& seconds) {
  const SessionKind kind = settings.session == "full" ? SessionKind::kFull : SessionKind::kSignIn;
  const Clock::time_point start = Clock::now();
  const auto deadline = start + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(settings.seconds));
  const std::chrono::milliseconds pause(settings.pauseMilliseconds);
  const std::vector<int> order = PlayingOrder(settings.players);
  CallFigures figures = OnClients(settings, pause, [&](int clientNumber, LoadClient& client) {
    for (int session = 0; session < settings.sessions && Clock::now() < deadline; ++session) {
      const int player = order[(clientNumber + session * settings.clients) % settings.players];
      client.PlaySession(DeviceOf(settings, player), kind);
    }
  });
  seconds = SecondsSince(start);
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  ProgramNames::Set(GameNames());
  Settings settings;
  CLI::App app("Plays many players of Lantern Lane at once against a server on this machine.",
               kProgram);
  Declare(app, settings);
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;

  fmt::print("load before: {}\n", LoadAverage());
  if (!settings.registered && !Register(settings)) return 1;
  double seconds = 0;
  const CallFigures figures = Play(settings, seconds);
  fmt::print("{} clients played {} sessions for {:.1f} s, pausing {} ms before each call\n",
             settings.clients, settings.session, seconds, settings.pauseMilliseconds);
  figures.Print(stdout, seconds);
  fmt::print("load after: {}\n", LoadAverage());
}
