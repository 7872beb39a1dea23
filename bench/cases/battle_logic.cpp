// The logic of a battle frame: real seconds of the engine's step, in a process that never draws
// and in one that draws every frame, as a player's does.

#include <benchmark/benchmark.h>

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

// The step of a crowd of this many units, topped up before each frame as they fall. Drawn, every
// step is followed by drawing, which reads where every part stands, so that the next step finds
// none of them already marked as moved, as a player's does.
void TimeSteps(benchmark::State& state, bool drawn, const std::string& figure) {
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
    if (drawn) game.TimeDrawing();
    total += seconds;
    state.SetIterationTime(seconds);
  }
  figures::Measure(figure + "." + std::to_string(units), total * 1000 / state.iterations());
}

void BattleLogic(benchmark::State& state) {
  TimeSteps(state, false, "logic");
}
BENCHMARK(BattleLogic)
    ->Arg(50)
    ->Arg(200)
    ->UseManualTime()
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);

void DrawnBattleLogic(benchmark::State& state) {
  TimeSteps(state, true, "drawn_logic");
}
BENCHMARK(DrawnBattleLogic)
    ->Arg(50)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->UseManualTime()
    ->Iterations(kDrawnFrames)
    ->Unit(benchmark::kMillisecond);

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
