// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing busy screens, beside the floor: a bare SDL loop that draws the same quads as a
// well-batched program would. Both present each frame and read one pixel back, so that neither
// hides work in the queue of the graphics driver.

#include <benchmark/benchmark.h>

#include "crowded_battle.h"
#include "figures.h"
#include "floor_loop.h"
#include "frame_stats.h"
#include "platform/render/view.h"
#include "screens.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmFrames = 30;
constexpr int kTimedFrames = 300;
constexpr int kCrowd = 200;
// Long enough for both crowds to meet and fight.
constexpr int kSettlingFrames = 600;

RecordingCanvas Record() {
  RecordingCanvas recorded(Screen::Size());
  DrawScene(recorded);
  recorded.Finish();
  return recorded;
}

// The scene as it stands, drawn again and again.
void CompareStillFrames(benchmark::State& state, PlayedGame& game, const std::string& name) {
  for (auto _ : state) {
    const RecordingCanvas recorded = Record();
    FloorLoop floor(Screen::Width(), Screen::Height());
    FrameStats drawn;
    FrameStats bare;
    for (int frame = 0; frame < kWarmFrames + kTimedFrames; ++frame) {
      const double gameSeconds = game.TimeDrawing();
      const double floorSeconds = floor.TimeFrame(recorded);
      if (frame < kWarmFrames) continue;
      drawn.Add(gameSeconds);
      bare.Add(floorSeconds);
    }
    state.counters["game_ms"] = drawn.MeanMs();
    state.counters["floor_ms"] = bare.MeanMs();
    state.counters["quads"] = recorded.QuadCount();
    state.counters["floor_calls"] = floor.Calls();
    state.counters["game_calls"] = game.View().Draw();
    figures::Measure("draw." + name, drawn.MeanMs());
    figures::Measure("floor." + name, bare.MeanMs());
  }
}

// Frames as a player has them: a step, drawing, presenting and one pixel read back. After each,
// the floor draws the same frame. On the main thread, the game's own drawing ends where SDL has its
// commands; the graphics driver then sets up the triangles when they are presented.
void CompareWholeFrames(benchmark::State& state, PlayedGame& game, const std::string& name,
                        const std::function<void()>& beforeStep = {}) {
  for (auto _ : state) {
    FloorLoop floor(Screen::Width(), Screen::Height());
    FrameStats whole;
    FrameStats bare;
    double stepCpu = 0;
    double drawCpu = 0;
    double driverCpu = 0;
    double mostCover = 0;
    for (int frame = 0; frame < kWarmFrames + kTimedFrames; ++frame) {
      if (beforeStep) beforeStep();
      const auto start = Clock::now();
      const double stepStart = ThreadSeconds();
      game.RunFrame();
      const double drawStart = ThreadSeconds();
      game.View().Draw();
      const double presentStart = ThreadSeconds();
      PresentAndWait(game.View().Renderer());
      const double drawEnd = ThreadSeconds();
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      const RecordingCanvas recorded = Record();
      const double floorSeconds = floor.TimeFrame(recorded);
      if (frame < kWarmFrames) continue;
      whole.Add(seconds);
      bare.Add(floorSeconds);
      stepCpu += drawStart - stepStart;
      drawCpu += presentStart - drawStart;
      driverCpu += drawEnd - presentStart;
      mostCover = std::max(mostCover, recorded.Cover());
    }
    state.counters["median_ms"] = whole.Percentile(0.5);
    state.counters["p95_ms"] = whole.Percentile(0.95);
    state.counters["max_ms"] = whole.MaxMs();
    state.counters["floor_median_ms"] = bare.Percentile(0.5);
    state.counters["cover_screens"] = mostCover;
    state.counters["floor_calls"] = floor.Calls();
    state.counters["step_cpu_ms"] = stepCpu * 1000 / kTimedFrames;
    state.counters["draw_cpu_ms"] = drawCpu * 1000 / kTimedFrames;
    whole.Measure("frame." + name);
    bare.Measure("floor_frame." + name);
    figures::Measure("cover." + name, mostCover);
    figures::Measure("draw_cpu_over_step." + name, drawCpu / stepCpu);
    figures::Measure("driver_cpu_over_step." + name, driverCpu / stepCpu);
  }
}

void SettleBattle(PlayedGame& game, CrowdedBattle& battle) {
  CrowdedBattle::HoldTowers();
  for (int frame = 0; frame < kSettlingFrames; ++frame) {
    battle.KeepUp(kCrowd);
    game.RunFrame();
  }
}

// The crowd of the logic benchmark, in the thick of the fight, held still.
void DrawBusiestBattle(benchmark::State& state) {
  PlayedGame game;
  CrowdedBattle battle(game);
  SettleBattle(game, battle);
  CompareStillFrames(state, game, "battle");
}
BENCHMARK(DrawBusiestBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

// A screen that enter brings the game to, drawn still or stepped as it is drawn.
void CompareScreen(benchmark::State& state, void (*enter)(PlayedGame&), const std::string& name,
                   bool stepped) {
  PlayedGame game;
  enter(game);
  stepped ? CompareWholeFrames(state, game, name) : CompareStillFrames(state, game, name);
}

void DrawUnitList(benchmark::State& state) {
  CompareScreen(state, screens::EnterUnitList, "units", false);
}
BENCHMARK(DrawUnitList)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same crowd, fighting on as it is drawn.
void WholeBattleFrames(benchmark::State& state) {
  PlayedGame game;
  CrowdedBattle battle(game);
  SettleBattle(game, battle);
  CompareWholeFrames(state, game, "battle", [&] { battle.KeepUp(kCrowd); });
}
BENCHMARK(WholeBattleFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

void WholeLobbyFrames(benchmark::State& state) {
  CompareScreen(state, screens::EnterHomeLobby, "lobby", true);
}
BENCHMARK(WholeLobbyFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

void WholeUnitListFrames(benchmark::State& state) {
  CompareScreen(state, screens::EnterUnitList, "units", true);
}
BENCHMARK(WholeUnitListFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
