// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of a battle frame: real seconds of the engine's step, in a process that never draws,
// in one that draws every frame, as a player's does, and in one that waits a frame's time between
// steps without drawing, which tells what the drawn step pays for the wait alone.

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "crowded_battle.h"
#include "figures.h"
#include "platform/engine/scene.h"

namespace {

constexpr int kFramesPerMinute = 3600;
constexpr int kMinutes = 10;
// Long enough for both crowds to meet and fight.
constexpr int kSettlingFrames = 600;
constexpr int kTimedFrames = 1200;
constexpr int kDrawnFrames = 300;

// A frame's time at 60 a second, which a player's loop waits out between steps.
constexpr auto kFrameTime = std::chrono::microseconds(1'000'000 / 60);

// What happens between two timed steps.
enum class Between {
  nothing,
  // Drawing, which reads where every part stands, so that the next step finds none of them
  // already marked as moved, as a player's does.
  drawing,
  // A frame's wait without drawing. The step then does what an undrawn one does, but meanwhile the
  // rest of the machine has used the caches that the last step filled.
  pause,
};

void After(PlayedGame& game, Between between) {
  if (between == Between::drawing) game.TimeDrawing();
  if (between == Between::pause) std::this_thread::sleep_for(kFrameTime);
}

// The step of a crowd of this many units, topped up before each frame as they fall.
void TimeSteps(benchmark::State& state, Between between, const std::string& figure) {
  const int units = static_cast<int>(state.range(0));
  PlayedGame game;
  CrowdedBattle battle(game);
  CrowdedBattle::HoldTowers();
  for (int frame = 0; frame < kSettlingFrames; ++frame) {
    battle.KeepUp(units);
    game.RunFrame();
  }
  double total = 0;
  for (auto _ : state) {
    battle.KeepUp(units);
    const double seconds = game.TimeFrame();
    After(game, between);
    total += seconds;
    state.SetIterationTime(seconds);
  }
  figures::Measure(figure + "." + std::to_string(units), total * 1000 / state.iterations());
}

// The three kinds of step, each at its crowds, registered as one table.
struct StepCase {
  const char* name;
  Between between;
  const char* figure;
  std::vector<int> crowds;
  int iterations;
};

[[maybe_unused]] const bool kStepCasesRegistered = [] {
  const StepCase cases[] = {
      {"BattleLogic", Between::nothing, "logic", {50, 200}, kTimedFrames},
      {"DrawnBattleLogic", Between::drawing, "drawn_logic", {50, 200, 400, 800}, kDrawnFrames},
      {"PausedBattleLogic", Between::pause, "paused_logic", {200}, kDrawnFrames},
  };
  for (const StepCase& each : cases) {
    benchmark::internal::Benchmark* steps = benchmark::RegisterBenchmark(
        each.name,
        [each](benchmark::State& state) { TimeSteps(state, each.between, each.figure); });
    for (const int crowd : each.crowds) steps->Arg(crowd);
    steps->UseManualTime()->Iterations(each.iterations)->Unit(benchmark::kMillisecond);
  }
  return true;
}();

// Ten minutes of a battle beside towers that do not fall. With a crowd, it is kept at that size,
// so that the minutes compare like with like; without, the AI plays both sides and the field
// fills up as the minutes pass.
void BattleMinutes(benchmark::State& state) {
  const int crowd = static_cast<int>(state.range(0));
  const std::string name = crowd ? "minute." : "ai_minute.";
  for (auto _ : state) {
    PlayedGame game;
    CrowdedBattle battle(game);
    CrowdedBattle::HoldTowers();
    if (!crowd) CrowdedBattle::AutoPlay();
    std::vector<double> minutes(kMinutes);
    std::vector<double> units(kMinutes);
    for (int frame = 0; frame < kMinutes * kFramesPerMinute; ++frame) {
      if (crowd) battle.KeepUp(crowd);
      minutes[frame / kFramesPerMinute] += game.TimeFrame();
      units[frame / kFramesPerMinute] += CrowdedBattle::UnitCount();
    }
    if (Scene::Name() != "Battle") state.SkipWithError("the battle ended");
    for (int minute : {1, kMinutes}) {
      const double ms = minutes[minute - 1] * 1000 / kFramesPerMinute;
      state.counters[fmt::format("minute{}_ms", minute)] = ms;
      const double field = units[minute - 1] / kFramesPerMinute;
      state.counters[fmt::format("minute{}_units", minute)] = field;
      figures::Measure(name + std::to_string(minute), ms);
      figures::Measure(name + std::to_string(minute) + ".per_unit", ms / std::max(field, 1.0));
    }
  }
}
BENCHMARK(BattleMinutes)->Arg(100)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
