// SPDX-License-Identifier: GPL-3.0-or-later
#include "played_game.h"

#include <SDL.h>

#include <thread>

#include "platform/engine/scene.h"
#include "platform/storage/folders.h"
#include "platform/time/device_clock.h"

// Keeps one game's engine, server, driver and window together, and times its steps, drawing and
// showing. Scripts and single frames both go through the driver, whose hook notes the step's time
// for TimeFrame. The clock and the data folder are set before the first start.
PlayedGame::PlayedGame() {
  DeviceClock::SetVirtual(DateTime::Utc(2026, 4, 15, 3, 0, 0));
  SetDataFolder(data_.Path());
  Start();
}

void PlayedGame::Start() {
  // The driver is built on the engine and the backend, so it is destroyed before them and made
  // after them. The window is opened again by the next View.
  window_.reset();
  driver_.reset();
  backend_.reset();
  engine_.reset();
  engine_.emplace(EngineOptions{.headless = true, .seed = 1});
  backend_.emplace(BackendOptions{.seed = 1});
  driver_.emplace(*engine_, *backend_);
  // Each start makes a new driver, so the hook is set again; listener_ itself outlives the
  // restart.
  driver_->afterStep = [this](double seconds) {
    lastStep_ = seconds;
    if (listener_) listener_(seconds);
  };
  Scene::Load(0);
  RunFrame();
}

// A restart in the script starts the game again in this process, on the same data.
void PlayedGame::Play(const std::string& script) {
  Script left = ParseScript(script, "benchmark");
  for (;;) {
    try {
      return driver_->Play(std::move(left));
    } catch (const Driver::Restart&) {
      // The rest of the script must be taken before Start destroys the driver that holds it.
      left = driver_->Pending();
      Start();
    }
  }
}

double PlayedGame::TimeFrame() {
  RunFrame();
  return lastStep_;
}

Window& PlayedGame::View() {
  if (!window_) {
    window_ = std::make_unique<Window>(
        WindowOptions{.width = Screen::Width(), .height = Screen::Height(), .offscreen = true});
  }
  return *window_;
}

double PlayedGame::TimeDrawing() {
  Window& window = View();
  const auto start = std::chrono::steady_clock::now();
  window.Draw();
  PresentAndWait(window.Renderer());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<double> PlayedGame::TimeShowing() {
  Window& window = View();
  std::vector<double> tries;
  for (;;) {
    const auto start = std::chrono::steady_clock::now();
    if (window.Show()) WaitForScreen(window.Renderer());
    tries.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (window.IsReadyToStep()) return tries;
    std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / 60));
  }
}

void PresentAndWait(SDL_Renderer* renderer) {
  SDL_RenderPresent(renderer);
  WaitForScreen(renderer);
}

void WaitForScreen(SDL_Renderer* renderer) {
  const SDL_Rect corner{0, 0, 1, 1};
  std::uint32_t pixel = 0;
  // Reading a pixel back makes the renderer finish its drawing first, which is the wait; the
  // pixel's value is not used.
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}
