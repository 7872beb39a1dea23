// SPDX-License-Identifier: GPL-3.0-or-later
// lantern-lane: the game in its window.

#include <unistd.h>

#include <random>

#include "app/host/backend_host.h"
#include "app/host/old_data_folder.h"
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

constexpr char kIcon[] = "resources/Desktop/Icon.png";
constexpr char kTitle[] = "ランタンレーン";
// The reason follows, for whoever helps the player.
constexpr char kCannotStart[] = "ランタンレーンを始められなかったゾ…\n\n";

struct Options {
  std::string dataDir;
  std::string server;
  std::string size = "1136x640";
  std::string scene;
  bool fullscreen = false;
};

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
  app.add_option("--scene", options.scene, "Start from this scene resource")->group("");
  app.set_version_flag("--version", "lantern-lane " LANTERN_VERSION);
  app.footer(
      "Settings live in $XDG_CONFIG_HOME/lantern-lane, downloads in $XDG_CACHE_HOME/lantern-lane,\n"
      "the database and the sign-in in $XDG_DATA_HOME/lantern-lane. See lantern-lane(6).");
}

void PrepareFolder(const std::filesystem::path& folder) {
  std::error_code failure;
  create_directories(folder, failure);
  if (failure || access(folder.c_str(), W_OK | X_OK) != 0) {
    throw std::runtime_error("cannot write to the data folder " + folder.string());
  }
}

void PrepareDataFolders(const std::string& chosen) {
  if (!chosen.empty()) SetDataFolder(chosen);
  for (const auto& folder : {DataFolder(), SettingsFolder(), CacheFolder()}) PrepareFolder(folder);
  MoveOldDataFolder();
}

void Run(const Options& options) {
  WindowOptions windowOptions{
      .title = kTitle,
      .fullscreen = options.fullscreen,
      .icon = Picture::FromPng(ReadFile(ContentFolder() / kIcon).value_or(""))};
  ParseWindowSize(options.size, windowOptions.width, windowOptions.height);
  PrepareDataFolders(options.dataDir);

  Window window(windowOptions);
  Engine engine({.seed = std::random_device()()});
  const BackendHost backend({.serverUrl = options.server});
  window.ReportSize(engine);
  options.scene.empty() ? Scene::Load(0) : Scene::Load(options.scene);
  window.Run(engine);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Lantern Lane, a lane-battle game with character collection.", "lantern-lane");
  Options options;
  Declare(app, options);
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;
  try {
    Run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "lantern-lane: {}\n", error.what());
    ShowMessageBox(kTitle, kCannotStart + std::string(error.what()));
    return EXIT_FAILURE;
  }
}
