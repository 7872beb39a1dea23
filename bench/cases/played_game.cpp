#include "played_game.h"

#include "platform/engine/scene.h"
#include "platform/time/device_clock.h"

PlayedGame::PlayedGame() {
  DeviceClock::SetVirtual(DateTime::Utc(2026, 4, 15, 3, 0, 0));
  SetDataFolder(data_.Path());
  Start();
}

void PlayedGame::Start() {
  driver_.reset();
  backend_.reset();
  engine_.reset();
  engine_.emplace(EngineOptions{.headless = true, .seed = 1});
  backend_.emplace(BackendOptions{.seed = 1});
  driver_.emplace(*engine_, *backend_);
  Scene::Load(0);
  RunFrame();
}

void PlayedGame::Play(const std::string& script) {
  driver_->Play(ParseScript(script, "benchmark"));
}
