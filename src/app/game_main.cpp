// lantern-lane: the game in its window.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/host/backend_host.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/render/output/message_box.h"
#include "platform/render/output/window.h"
#include "platform/storage/files.h"

namespace {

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
  app.add_option("--data-dir", options.dataDir,
                 "Player data (default: $XDG_DATA_HOME/lantern-lane)")
      ->type_name("DIR");
  app.add_option("--server", options.server, "Play on a shared lantern-lane-server")
      ->type_name("URL");
  app.add_option("--size", options.size, "Size of the window")->type_name("WxH");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_option("--scene", options.scene, "Start from this scene resource")->group("");
  app.set_version_flag("--version", "Lantern Lane " LANTERN_VERSION);
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("lantern-lane: {} (see --help)\n", error.what());
  });
}

void PrepareDataFolder(const std::string& chosen) {
  if (!chosen.empty()) SetDataFolder(chosen);
  std::error_code failure;
  create_directories(DataFolder(), failure);
  if (failure || access(DataFolder().c_str(), W_OK | X_OK) != 0) {
    throw std::runtime_error("cannot write to the data folder " + DataFolder().string());
  }
}

void Run(const Options& options) {
  WindowOptions windowOptions{.title = kTitle, .fullscreen = options.fullscreen};
  ParseWindowSize(options.size, windowOptions.width, windowOptions.height);
  PrepareDataFolder(options.dataDir);

  Window window(windowOptions);
  Engine engine({.seed = std::random_device()()});
  const BackendHost backend({.serverUrl = options.server});
  window.ReportSize(engine);
  options.scene.empty() ? Scene::Load(0) : Scene::Load(options.scene);
  window.Run(engine);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Lantern Lane, a lane-battle game with character collection.");
  Options options;
  Declare(app, options);
  CLI11_PARSE(app, argc, argv);
  try {
    Run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "lantern-lane: {}\n", error.what());
    ShowMessageBox(kTitle, kCannotStart + std::string(error.what()));
    return EXIT_FAILURE;
  }
}
