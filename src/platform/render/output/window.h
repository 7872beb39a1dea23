#pragma once

#include <memory>
#include <string>

#include "platform/engine/asset.h"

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
};

// Where the scene is drawn and where the player's input comes from.
class Window {
 public:
  // Throws std::runtime_error with a line for the player when there is no display.
  explicit Window(const WindowOptions& options);
  ~Window();

  // Steps and draws the engine on the real clock until it quits.
  void Run(Engine& engine);
  // Tells the engine the size of the drawing area, which on a dense screen exceeds the window's.
  void ReportSize(Engine& engine) const;

  // Draws the current scene without showing it, and says how many draw calls that took.
  int Draw();
  PicturePtr Capture();
  // For the benchmarks, which present and wait as the game's own loop would.
  SDL_Renderer* Renderer() const { return renderer_.get(); }

 private:
  struct VideoSystem {
    explicit VideoSystem(bool offscreen);
    ~VideoSystem();
  };

  void PollEvents(Engine& engine);
  void UpdateTextEntry();
  float Density() const;

  VideoSystem video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  std::unique_ptr<SdlCanvas> canvas_;
  int drawnScene_ = -1;
};

// Reads "1136x640". Throws std::invalid_argument.
void ParseWindowSize(const std::string& text, int& width, int& height);
