#pragma once

#include "app/host/backend_host.h"
#include "driver/commands/driver.h"
#include "platform/engine/engine.h"
#include "support/folders.h"

// A headless game with its server, on a data folder of its own.
class PlayedGame {
 public:
  PlayedGame();

  // Ends the game and starts it again from its first scene, on the same data.
  void Start();
  void Play(const std::string& script);
  void RunFrame() { driver_->RunFrames(); }

 private:
  TemporaryFolder data_;
  std::optional<Engine> engine_;
  std::optional<BackendHost> backend_;
  std::optional<Driver> driver_;
};
