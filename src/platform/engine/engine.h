// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/engine/math.h"

struct EngineOptions {
  bool headless = false;  // no window and no sound device, as under the driver and in tests
  std::uint64_t seed = 1;
  int width = 1136;
  int height = 640;
};

// One run of the game. It knows no window: whoever owns it posts input, steps it and draws it.
// There is at most one at a time, and nothing of a run outlives it.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Get();
  static bool Exists();
  const EngineOptions& Options() const { return options_; }

  // Runs one frame that took this much real time.
  void Step(double realSeconds);
  void Resize(int width, int height);
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool IsPaused() const { return paused_; }
  // Whether its owner should step it.
  bool IsRunning() const { return !paused_ && (focused_ || runInBackground); }

  // Ends the run after this frame.
  void Quit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }

  int targetFrameRate = 60;
  // Whether frames go on while another window has the focus.
  bool runInBackground = false;

 private:
  template <class T>
  friend T& PerRun();

  static std::size_t NewSlot();
  static void* Slot(std::size_t slot, std::shared_ptr<void> (*make)());

  EngineOptions options_;
  std::vector<void*> slots_;
  std::vector<std::shared_ptr<void>> owned_;
  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
};

// The one T of this run, made on first use. It takes the place of a static variable, so that each
// test starts clean. T must be a type of the caller's own, with a name that no other file uses.
template <class T>
T& PerRun() {
  static const std::size_t slot = Engine::NewSlot();
  constexpr auto make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
  return *static_cast<T*>(Engine::Slot(slot, make));
}

// The drawing area, in pixels from the bottom left.
struct Screen {
  static int Width() { return Engine::Get().Options().width; }
  static int Height() { return Engine::Get().Options().height; }
  static Vec2 Size() { return Vec2(Width(), Height()); }
  static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
};
