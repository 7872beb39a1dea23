// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/host/backend_host.h"
#include "driver/commands/driver.h"
#include "platform/engine/engine.h"
#include "platform/render/output/window.h"
#include "support/folders.h"

// A headless game with its server, on a data folder of its own.
class PlayedGame {
 public:
  PlayedGame();

  // Ends the game and starts it again from its first scene, on the same data.
  void Start();
  void Play(const std::string& script);
  void RunFrame() { driver_->RunFrames(); }
  // Runs one frame and gives the real seconds that the engine's step took.
  double TimeFrame();
  // Called after every frame with the real seconds of its step.
  void OnFrame(std::function<void(double)> listener) { listener_ = std::move(listener); }

  // An offscreen window, opened on first use, that draws the current scene.
  Window& View();
  // Draws the current scene, presents it and waits until the pixels are there, as the game's
  // loop would. Gives the real seconds.
  double TimeDrawing();
  // What the game's loop does after a step: shows the current scene, and tries again a frame
  // later while a worker still prepares one of its pictures, or decodes one that the next step
  // reads. Gives the real seconds of each try, the wait between them left out.
  std::vector<double> TimeShowing();

 private:
  TemporaryFolder data_;
  std::optional<Engine> engine_;
  std::optional<BackendHost> backend_;
  std::optional<Driver> driver_;
  std::unique_ptr<Window> window_;
  std::function<void(double)> listener_;
  double lastStep_ = 0;
};

// Presents what the renderer drew and waits until it is on screen.
void PresentAndWait(SDL_Renderer* renderer);
// Waits until what was presented is on screen.
void WaitForScreen(SDL_Renderer* renderer);
