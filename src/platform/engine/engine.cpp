// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/engine.h"

#include "platform/engine/game_time.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_loader.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/stage.h"
#include "platform/engine/system.h"

namespace {

// After a stall, game time skips what would make units jump through one another.
constexpr double kLongestGameStep = 1.0 / 3;

// Null between runs. Get throws on null, so PerRun values can be reached only while an engine
// exists.
Engine* current = nullptr;

void RunLogic(Stage& stage, Scheduler& scheduler) {
  stage.RunStarts();
  RunSystems(Phase::kAnswers);
  RunSystems(Phase::kInput);
  RunSystems(Phase::kPhysics);
  // Starts run again here so that what the phases above created has started before the updates,
  // and once more below ahead of the animation phase.
  stage.RunStarts();
  stage.RunUpdates();
  scheduler.RunTimedCalls();
  scheduler.ResumeTasks();
  stage.RunStarts();
  RunSystems(Phase::kAnimation);
  stage.RunLateUpdates();
}

void EndFrame(Stage& stage, Scheduler& scheduler) {
  scheduler.ResumeTasksAtFrameEnd();
  stage.DestroyDoomed();
  SceneLoader::Get().RunAtFrameEnd();
  // Nothing is drawn before it has started, nor after it was destroyed by a start hook.
  stage.RunStarts();
  stage.DestroyDoomed();
  RunSystems(Phase::kLayout);
  stage.Sweep();
}

}  // namespace

Time::State Time::state_;

Engine::Engine(EngineOptions options) : options_(options) {
  if (current) throw std::logic_error("an engine is running already");
  current = this;
  Time::state_ = {};
  Random::Seed(options.seed);
}

Engine::~Engine() {
  Stage::Get().NotifyQuit();
  Stage::Get().Clear();
  // Values die newest first, while `current` is still set, so their destructors may call
  // Engine::Get. A slot is emptied before its value dies; a value made anew meanwhile joins owned_
  // and falls to this same loop.
  while (!owned_.empty()) {
    const std::shared_ptr<void> last = std::move(owned_.back());
    owned_.pop_back();
    std::ranges::replace(slots_, last.get(), nullptr);
  }
  current = nullptr;
}

Engine& Engine::Get() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

bool Engine::Exists() {
  return current != nullptr;
}

void Engine::Step(double realSeconds) {
  Time::State& time = Time::state_;
  // The cap comes before the scale: a 2 s stall at scale 0.5 moves game time by 1/6 s, but real
  // time by the full 2 s.
  const double gameSeconds = std::min(realSeconds, kLongestGameStep) * time.scale;
  ++time.frame;
  time.realNow += realSeconds;
  time.now += gameSeconds;
  time.realDelta = static_cast<float>(realSeconds);
  time.delta = static_cast<float>(gameSeconds);

  Input::BeginFrame();
  RunLogic(Stage::Get(), Scheduler::Get());
  EndFrame(Stage::Get(), Scheduler::Get());
}

void Engine::Resize(int width, int height) {
  // At least one pixel each way keeps Screen::Aspect from dividing by zero.
  options_.width = std::max(1, width);
  options_.height = std::max(1, height);
}

void Engine::SetPaused(bool paused) {
  // The new state is stored before listeners are told, and repeating the same state tells nobody.
  if (std::exchange(paused_, paused) != paused) Stage::Get().NotifyPause(paused);
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) != focused) Stage::Get().NotifyFocus(focused);
}

std::size_t Engine::NewSlot() {
  // The count runs on across engines, because PerRun keeps a type's number for the whole program
  // while each engine has its own slots_.
  static std::size_t count = 0;
  return count++;
}

void* Engine::Slot(std::size_t slot, std::shared_ptr<void> (*make)()) {
  Engine& engine = Get();
  if (slot >= engine.slots_.size()) engine.slots_.resize(slot + 1);
  if (!engine.slots_[slot]) {
    // make may call PerRun for another type and so resize slots_, which is why the slot is indexed
    // afresh below. That inner value enters owned_ first and therefore outlives this one.
    std::shared_ptr<void> value = make();
    engine.slots_[slot] = value.get();
    engine.owned_.push_back(std::move(value));
  }
  return engine.slots_[slot];
}
