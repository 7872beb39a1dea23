// SPDX-License-Identifier: GPL-3.0-or-later
// lantern-lane-play: starts the real game without a window and plays a script (docs/driver.md).

#include <sys/mman.h>
#include <unistd.h>

#include "app/host/backend_host.h"
#include "app/host/player_folders.h"
#include "driver/commands/driver.h"
#include "network/shared/game_names.h"
#include "platform/engine/clog.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/render/output/window.h"
#include "platform/storage/background_writes.h"
#include "platform/storage/folders.h"
#include "platform/text/command_line.h"
#include "platform/time/device_clock.h"
#include "platform/web/server_address.h"
#include "support/folders.h"

namespace {

// All that a restarted process needs to go on.
struct Options {
  // Empty until main makes a temporary folder; a restarted process is always given the path.
  std::string dataDir;
  std::string server;
  std::uint64_t seed = 1;
  std::string now = "2026-04-15T03:00:00Z";
  std::string zone = "+09:00";
  std::string size = "1136x640";
  std::string scene;
  std::string script;
  bool log = false;
  // Says that the folder is temporary and that main must remove it. It is handed on at a restart,
  // so the last process of the chain does so.
  bool ownsDataDir = false;
  // The number of an open file with the commands still to play, inherited from the process before;
  // -1 if this is not a restart.
  int pendingFile = -1;
  std::vector<std::string> serverChanges;  // driver commands, made again before the game starts
};

std::chrono::minutes ParseZone(const std::string& zone) {
  // Midnight in the zone is parsed as a moment in UTC, and its distance from midnight UTC is the
  // offset: for +09:00 that moment is 15:00 the day before, which gives 540 minutes.
  const auto midnight = DateTime::TryParse("2000-01-01T00:00:00" + zone);
  // The length check refuses forms that a date might also end in, such as "Z" or no zone at all.
  if (!midnight || zone.size() != std::strlen("+09:00")) {
    throw std::invalid_argument("the zone must be written like +09:00");
  }
  return std::chrono::minutes(std::lround((DateTime(2000, 1, 1) - *midnight).TotalMinutes()));
}

void Declare(CLI::App& app, Options& options) {
  app.set_version_flag("--version", "lantern-lane-play " LANTERN_VERSION);
  app.add_option("--data-dir", options.dataDir, "Player data (default: a fresh temporary folder)");
  app.add_option("--server", options.server, "A lantern-lane-server started with --test-controls")
      ->type_name("URL")
      ->check(ReadableBy(CheckServerAddress));
  app.add_option("--seed", options.seed, "Seed of the random numbers")->capture_default_str();
  app.add_option("--now", options.now, "UTC time at the start")->capture_default_str();
  app.add_option("--zone", options.zone, "The device's time zone")
      ->capture_default_str()
      ->check(ReadableBy(ParseZone));
  app.add_option("--size", options.size,
                 "Screen size at the start, WxH; the command `size WxH` changes it")
      ->capture_default_str()
      ->check(ReadableBy(CheckWindowSize));
  app.add_option("--scene", options.scene, "Start from this scene resource, such as a fixture");
  app.add_flag("--log", options.log, "Print the game's log");
  app.add_option("script", options.script, "Commands (default: standard input)");
  // An empty group keeps these last three options out of the help: they are what RestartProcess
  // passes to the next process.
  app.add_flag("--owns-data-dir", options.ownsDataDir)->group("");
  app.add_option("--pending", options.pendingFile)->group("");
  // Each --server-change takes exactly one value; otherwise the list could swallow the script's
  // name that follows it.
  app.add_option("--server-change", options.serverChanges)->allow_extra_args(false)->group("");
}

// Unbuffered, so that a restarted process finds the lines that this one has not come to.
std::optional<std::string> ReadLine(int file) {
  std::string line;
  for (char c; read(file, &c, 1) == 1; line += c) {
    if (c == '\n') return line;
  }
  // A last line without a line break still counts. A blank line has already been returned above as
  // an empty string, so nullopt means the end of the input.
  return line.empty() ? std::nullopt : std::optional(line);
}

int SavePending(const Script& script) {
  // Made without the close-on-exec flag, so the file stays open across execv and its number is
  // still valid in the new process.
  const int file = memfd_create("pending", 0);
  // Two lines for each command, its place and its text, so neither may contain a line break.
  for (const ScriptLine& line : script)
    dprintf(file, "%s\n%s\n", line.where.c_str(), line.text.c_str());
  // The position in the file is inherited as well, so it must go back to the start for LoadPending
  // to find anything.
  lseek(file, 0, SEEK_SET);
  return file;
}

Script LoadPending(int file) {
  Script script;
  while (const auto where = ReadLine(file)) script.push_back({*where, ReadLine(file).value_or("")});
  // Closed once read, or each further restart would inherit one more open file.
  close(file);
  return script;
}

// Nothing is flushed or closed in good order: the game is to cope with being killed. Only the
// files that the game has handed to its writing thread are waited for: in real time they are
// written within milliseconds, but the virtual clock can run a second of play in less, and a run
// is to be the same every time.
[[noreturn]] void RestartProcess(const Options& options, const Driver& driver) {
  background_writes::Wait();
  // The new process goes on from the present state, not from the first options: the clock's time
  // now, the screen's size now, and the next seed, so that 1 becomes 2 and the random numbers do
  // not repeat.
  std::vector<std::string> arguments = {
      "lantern-lane-play",
      "--data-dir=" + options.dataDir,
      fmt::format("--seed={}", options.seed + 1),
      "--now=" + DeviceClock::UtcNow().ToString("yyyy-MM-ddTHH:mm:ss.fff") + "Z",
      "--zone=" + options.zone,
      fmt::format("--size={}x{}", Screen::Width(), Screen::Height()),
      fmt::format("--pending={}", SavePending(driver.Pending()))};
  for (const std::string& change : driver.ServerChanges())
    arguments.push_back("--server-change=" + change);
  if (!options.server.empty()) arguments.push_back("--server=" + options.server);
  if (!options.scene.empty()) arguments.push_back("--scene=" + options.scene);
  if (options.log) arguments.push_back("--log");
  if (options.ownsDataDir) arguments.push_back("--owns-data-dir");
  // The script is named again although its remaining lines come through --pending: PlayAll prefers
  // those, and the name only keeps it from turning to standard input afterwards.
  if (!options.script.empty()) arguments.push_back(options.script);

  std::vector<char*> pointers;
  // These point into the strings of arguments, which must not change from here on.
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  // execv discards whatever stdio still holds, so output printed so far has to be written out
  // first.
  std::fflush(nullptr);
  // The link leads to the running program itself, whatever folder or name it was started by. execv
  // returns only on failure, hence the throw after it.
  execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), pointers.data());
  throw std::runtime_error("cannot restart");
}

// Commands left over from a restart come first, in place of the script's beginning. Standard input
// is read only when no script was named, and after a restart it goes on with the lines not yet
// read.
void PlayAll(Driver& driver, const Options& options) {
  if (options.pendingFile >= 0) {
    driver.Play(LoadPending(options.pendingFile));
  } else if (!options.script.empty()) {
    driver.Play(ReadScript(options.script));
  }
  if (!options.script.empty()) return;
  for (int number = 1; const auto line = ReadLine(STDIN_FILENO); ++number) {
    driver.Play({{fmt::format("(input):{}", number), *line}});
    // Whoever feeds commands through a pipe sees the output of one before sending the next.
    std::fflush(stdout);
  }
}

void Run(const Options& options) {
  EngineOptions engineOptions{.headless = true, .seed = options.seed};
  ParseWindowSize(options.size, engineOptions.width, engineOptions.height);
  // The clock, its zone and the player's folders are in place before the engine is built, so
  // nothing in the engine starts on real time or in another folder.
  DeviceClock::SetVirtual(DateTime::Parse(options.now).WithKind(DateTimeKind::Utc));
  DeviceClock::SetZone(ParseZone(options.zone));
  const PlayerFolders folders(options.dataDir);

  Engine engine(engineOptions);
  BackendHost backend({.serverUrl = options.server, .seed = options.seed});
  if (options.log) CLog::Listen([](std::string_view line, auto) { fmt::print("log: {}\n", line); });
  Driver driver(engine, backend);
  options.scene.empty() ? Scene::Load(0) : Scene::Load(options.scene);
  // The server's changes are made again before the first frames run, so the game meets the server
  // as it was before the restart.
  for (const std::string& change : options.serverChanges) driver.Play({{"(restart)", change}});
  driver.RunFrames();
  // Caught while the engine and the driver still exist: RestartProcess reads the pending commands,
  // the clock and the screen's size, and on success none of these objects is destroyed.
  try {
    PlayAll(driver, options);
  } catch (const Driver::Restart&) {
    RestartProcess(options, driver);
  }
}

}  // namespace

int main(int argc, char** argv) {
  ProgramNames::Set(GameNames());
  CLI::App app("Plays Lantern Lane by script, without a window and on a virtual clock.",
               "lantern-lane-play");
  Options options;
  Declare(app, options);
  // A status here means that the program is to end at once, before any folder is made.
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;

  int status = EXIT_SUCCESS;
  try {
    if (options.dataDir.empty()) {
      options.dataDir = TemporaryFolder::Make();
      options.ownsDataDir = true;
    }
    Run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    status = EXIT_FAILURE;
  }
  std::error_code ignored;
  // Reached after success and after an error, but not after a restart, where execv has replaced
  // the process. The error code keeps a failed removal from throwing or changing the status.
  if (options.ownsDataDir) std::filesystem::remove_all(options.dataDir, ignored);
  return status;
}
