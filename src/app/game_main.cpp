// SPDX-License-Identifier: GPL-3.0-or-later
// lantern-lane: the game in its window.

#include <unistd.h>

#include <random>

#include "app/host/backend_host.h"
#include "app/host/log_file.h"
#include "app/host/player_folders.h"
#include "network/shared/game_names.h"
#include "platform/engine/clog.h"
#include "platform/engine/engine.h"
#include "platform/engine/picture.h"
#include "platform/engine/scene.h"
#include "platform/render/output/message_box.h"
#include "platform/render/output/window.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/install_folder.h"
#include "platform/text/command_line.h"
#include "platform/web/server_address.h"

namespace {

// Reads the command line, starts the game's parts in a fixed order and hands control to the
// window's loop. main fills Options and passes them to Run, whose locals hold the folders, window,
// log, engine and backend until the loop returns. An exception that leaves Run unwinds those
// locals first; main then picks the player's text by its type and ends through Refuse.
constexpr char kIcon[] = "resources/Desktop/Icon.png";
constexpr char kTitle[] = "ランタンレーン";
// The reason follows, for whoever helps the player.
constexpr char kCannotStart[] = "ランタンレーンを始められなかったゾ…\n\n";
// The braces take the folder's path through fmt::format in main, while the failure texts that end
// in a blank line get the error's what() appended.
constexpr char kUnwritable[] =
    "ランタンレーンを始められなかったゾ…\n\nこのフォルダに書きこめないので、\n"
    "遊んだきろくを保存できないゾ。\nフォルダの権限を見てね。\n\n{}";
constexpr char kDiskFull[] =
    "ディスクがいっぱいで、\nランタンレーンを始められなかったゾ…\n\n"
    "ディスクにあきを作ってから、もう一度始めてね。\n\n";
// Below this much room on the data folder's disk, a start that failed is told as a full disk.
constexpr std::uintmax_t kLeastRoom = 1 << 20;
constexpr char kAlreadyRunning[] =
    "ランタンレーンはもう開いているゾ！\n\n開いているウィンドウで遊んでね。";

struct Options {
  std::string dataDir;
  std::string server;
  std::string size = "1136x640";
  std::string scene;
  bool fullscreen = false;
};

// CLI11 writes into these fields while it parses, so options must outlive the parse. A field whose
// option is absent keeps its default.
void Declare(CLI::App& app, Options& options) {
  app.add_option("--data-dir", options.dataDir, "Keep all of the player's files here")
      ->type_name("DIR");
  app.add_option("--server", options.server, "Play on a shared lantern-lane-server")
      ->type_name("URL")
      ->check(ReadableBy(CheckServerAddress));
  app.add_option("--size", options.size, "Size of the window")
      ->type_name("WxH")
      ->check(ReadableBy(CheckWindowSize));
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  // The empty group hides the option from --help.
  app.add_option("--scene", options.scene, "Start from this scene resource")->group("");
  app.set_version_flag("--version", "lantern-lane " LANTERN_VERSION);
  app.footer(
      "Settings live in $XDG_CONFIG_HOME/lantern-lane, downloads in $XDG_CACHE_HOME/lantern-lane,\n"
      "the database and the sign-in in $XDG_DATA_HOME/lantern-lane, the log and the running\n"
      "battle in $XDG_STATE_HOME/lantern-lane. See lantern-lane(6).");
}

void Run(const Options& options) {
  WindowOptions windowOptions{
      .title = kTitle,
      .fullscreen = options.fullscreen,
      .icon = Picture::FromPng(ReadFile(ContentFolder() / kIcon).value_or(""))};
  ParseWindowSize(options.size, windowOptions.width, windowOptions.height);
  // Must come before anything asks for one of the player's folders, since it applies --data-dir.
  // The named local holds the folder lock until Run returns.
  const PlayerFolders folders(options.dataDir);

  Window window(windowOptions);
  LogFile log(StateFolder() / LogFile::kFileName);  // outlives the engine, which may log to the end
  Engine engine({.seed = std::random_device()()});
  CLog::Listen([&log](std::string_view line, CLog::LEVEL level) {
    // Indexed by the level's number, so the order matters: level 1 writes "warning", and at()
    // throws for a number outside 0 to 3.
    constexpr std::array kLevels = {"error", "warning", "info", "test"};
    log.Write(kLevels.at(level), line);
  });
  // BackendOptions takes its default dataFolder from DataFolder() at this moment, so this must
  // follow PlayerFolders. It precedes the scene so that the scene's calls have a transport.
  const BackendHost backend({.serverUrl = options.server});
  window.ReportSize(engine);
  options.scene.empty() ? Scene::Load(0) : Scene::Load(options.scene);
  window.Run(engine);
}

// False too when there is no telling where the data folder lies.
bool DiskIsFull() {
  try {
    std::error_code unknown;
    const std::filesystem::space_info space = std::filesystem::space(DataFolder(), unknown);
    // 1 << 20 is 1048576 bytes: with 1048575 available the disk counts as full, with 1048576 it
    // does not.
    return !unknown && space.available < kLeastRoom;
  } catch (const std::runtime_error&) {
    return false;
  }
}

int Refuse(const std::exception& error, const std::string& toldThePlayer) {
  fmt::print(stderr, "lantern-lane: {}\n", error.what());
  ShowMessageBox(kTitle, toldThePlayer);
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  ProgramNames::Set(GameNames());
  CLI::App app("Lantern Lane, a lane-battle game with character collection.", "lantern-lane");
  Options options;
  Declare(app, options);
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;
  try {
    // Handlers are tried in order, so the narrower types must stand before std::exception.
    Run(options);
  } catch (const FolderLock::InUse& error) {
    return Refuse(error, kAlreadyRunning);
  } catch (const PlayerFolders::Unwritable& error) {
    return Refuse(error, fmt::format(kUnwritable, error.Folder().string()));
  } catch (const std::exception& error) {
    return Refuse(error, (DiskIsFull() ? kDiskFull : kCannotStart) + std::string(error.what()));
  }
}
