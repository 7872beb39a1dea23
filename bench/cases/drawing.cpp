// Drawing a busy screen, beside a bare SDL loop that draws the same quads. Both present each frame
// and wait for its pixels, so that neither hides work in the queue of the graphics driver.

#include <benchmark/benchmark.h>

#include "bare_loop.h"
#include "crowded_battle.h"
#include "figures.h"
#include "platform/render/view.h"

namespace {

constexpr int kWarmFrames = 30;
constexpr int kTimedFrames = 300;
constexpr int kCrowd = 200;
// Long enough for both crowds to meet and fight.
constexpr int kSettlingFrames = 600;
constexpr int kCopiesOfEachUnit = 3;
constexpr int kKindsOfUnit = 30;

// Gives the mean real milliseconds of a frame.
double MeanMs(const std::function<double()>& frame) {
  for (int i = 0; i < kWarmFrames; ++i) frame();
  double total = 0;
  for (int i = 0; i < kTimedFrames; ++i) total += frame();
  return total * 1000 / kTimedFrames;
}

void CompareWithBareLoop(benchmark::State& state, PlayedGame& game, const std::string& name) {
  for (auto _ : state) {
    const double gameMs = MeanMs([&] { return game.TimeDrawing(); });
    RecordingCanvas recorded(Screen::Size());
    DrawScene(recorded);
    BareLoop bare(recorded, Screen::Width(), Screen::Height());
    const double bareMs = MeanMs([&] { return bare.TimeFrame(); });

    state.counters["game_ms"] = gameMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["quads"] = recorded.QuadCount();
    state.counters["bare_calls"] = static_cast<double>(recorded.Runs().size());
    state.counters["game_calls"] = game.View().Draw();
    figures::Measure("draw." + name, gameMs);
    figures::Measure("bare." + name, bareMs);
  }
}

// The crowd of the logic benchmark, in the thick of the fight.
void DrawBusiestBattle(benchmark::State& state) {
  PlayedGame game;
  CrowdedBattle battle(game);
  CrowdedBattle::HoldTowers();
  for (int frame = 0; frame < kSettlingFrames; ++frame) {
    battle.KeepUp(kCrowd);
    game.RunFrame();
  }
  CompareWithBareLoop(state, game, "battle");
}
BENCHMARK(DrawBusiestBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

std::string ManyUnits() {
  std::string units;
  for (int i = 0; i < kKindsOfUnit * kCopiesOfEachUnit; ++i) {
    units += fmt::format(R"({}{{"id":{},"unit_id":{},"level":1,"exp":0,"sc_count":0}})",
                         i ? "," : "", i + 1, i % kKindsOfUnit + 1);
  }
  return R"({"field":[)" + units + "]}";
}

// A player who owns every kind of unit three times over.
void DrawUnitList(benchmark::State& state) {
  PlayedGame game;
  game.Play(fmt::format(R"(include tests/journeys/steps/advanced.play
record unit {}
restart
include tests/journeys/steps/enter.play
until tappable MenuButton
tap MenuButton
wait 0.5
tap UnitListButton
until tappable sortbutton
wait 1)",
                        ManyUnits()));
  CompareWithBareLoop(state, game, "units");
}
BENCHMARK(DrawUnitList)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
