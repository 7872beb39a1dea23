// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/asset.h"
#include "platform/engine/math.h"

class Engine;
class SdlCanvas;
struct SDL_Renderer;
struct SDL_Window;

struct WindowOptions {
  std::string title;
  int width = 1136;
  int height = 640;
  bool fullscreen = false;
  bool offscreen = false;  // needs no display
  PicturePtr icon;         // for the window's frame and the task bar
};

// Where the scene is drawn and where the player's input comes from.
class Window {
 public:
  // Throws std::runtime_error with a line for the player when there is no display.
  explicit Window(const WindowOptions& options);
  ~Window();

  // Steps and draws the engine on the real clock until it quits.
  void Run(Engine& engine);
  // One pass of that loop: takes the input, steps the engine when it may, and shows the frame.
  void RunFrame(Engine& engine);
  // Whether the loop may step the engine: the last frame was shown, and no picture that the game
  // is about to read is still being decoded.
  bool IsReadyToStep() const;
  // The size of the drawing area in pixels, which on a dense screen exceeds the window's.
  Vec2 Size() const;
  // Tells the engine that size.
  void ReportSize(Engine& engine) const;

  // Draws the current scene without showing it, and says how many draw calls that took. It waits
  // for the workers that decode and prepare its pictures.
  int Draw();
  // Draws the current scene and shows it, unless workers still decode or prepare a picture that
  // it needs. Then it shows nothing new and says so at once, while they go on.
  bool Show();
  PicturePtr Capture();
  // For the benchmarks, which present and wait as the game's own loop would.
  SDL_Renderer* Renderer() const { return renderer_.get(); }

 private:
  struct VideoSystem {
    explicit VideoSystem(bool offscreen);
    ~VideoSystem();
  };

  std::optional<int> Draw(bool wait);
  void PollEvents(Engine& engine);
  void UpdateTextEntry();
  float Density() const;

  VideoSystem video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  std::unique_ptr<SdlCanvas> canvas_;
  int drawnScene_ = -1;
  bool shown_ = true;
  std::optional<std::chrono::steady_clock::time_point> lastStep_;
};

// Reads "1136x640". Throws std::invalid_argument.
void ParseWindowSize(const std::string& text, int& width, int& height);
// Only checks the text, for a command line.
void CheckWindowSize(const std::string& text);
