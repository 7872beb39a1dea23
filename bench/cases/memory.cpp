// The resident memory of the whole process, the game with its server and an offscreen window,
// over fifty stage battles played one after another.

#include <benchmark/benchmark.h>

#include <fstream>

#include "figures.h"
#include "played_game.h"

namespace {

constexpr int kBattles = 50;
constexpr int kSpan = 10;
constexpr int kFramesBetweenDrawings = 60;
constexpr double kMegabyte = 1024.0 * 1024.0;

constexpr char kToFirstBattle[] = R"(include tests/journeys/steps/advanced.play
tap AreaButton
keep-tapping AreaItem1/Card until tappable stage1
keep-tapping stage1 until scene BattleLobby
keep-tapping StartButton until scene Battle)";
constexpr char kFight[] = "keep-tapping Slot0 Slot1 Slot2 Slot3 Slot4 until scene BattleResult 400";
constexpr char kAgain[] = R"(record heart 5
keep-tapping TapOn RewardClearBonusDlg/No RewardClearDlg/Ok PowerResultsDlg/Close BattleRetryDlg/Yes until scene Battle)";

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

// The window draws a frame a second of play, so that the pictures of each battle are uploaded.
void FiftyBattles(benchmark::State& state) {
  for (auto _ : state) {
    PlayedGame game;
    double peak = ResidentMegabytes();
    int frames = 0;
    game.OnFrame([&](double) {
      if (++frames % kFramesBetweenDrawings == 0) game.TimeDrawing();
      peak = std::max(peak, ResidentMegabytes());
    });
    game.Play(kToFirstBattle);
    std::vector<double> afterBattles;
    for (int battle = 1; battle <= kBattles; ++battle) {
      game.Play(kFight);
      afterBattles.push_back(ResidentMegabytes());
      if (battle < kBattles) game.Play(kAgain);
    }
    game.OnFrame(nullptr);
    // The window's atlas pages come and go as the battles' pictures are drawn, so memory rises
    // and falls; growth shows in the lowest points.
    const auto lowest = [&](int from) {
      return *std::ranges::min_element(std::span(afterBattles).subspan(from, kSpan));
    };
    state.counters["peak_mb"] = peak;
    state.counters["first_low_mb"] = lowest(0);
    state.counters["last_low_mb"] = lowest(kBattles - kSpan);
    figures::Measure("memory.peak", peak);
    figures::Measure("memory.growth", lowest(kBattles - kSpan) - lowest(0));
  }
}
BENCHMARK(FiftyBattles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
