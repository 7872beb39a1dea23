// SPDX-License-Identifier: GPL-3.0-or-later
// The resident memory of the whole process, the game with its server and an offscreen window,
// over fifty stage battles played one after another.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "figures.h"
#include "fresh_process.h"
#include "played_game.h"

namespace {

constexpr int kBattles = 50;
constexpr int kSpan = 10;
constexpr int kFramesBetweenDrawings = 60;
constexpr double kMegabyte = 1024.0 * 1024.0;
// Set to a file in the process that fights the battles, which writes its measurements there.
constexpr char kAloneVariable[] = "LANTERN_BENCH_MEMORY_RESULTS";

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

struct Battles {
  double peak = 0;
  double firstLow = 0;
  double lastLow = 0;
};

// The window draws a frame a second of play, so that the pictures of each battle are uploaded.
Battles FightFifty() {
  PlayedGame game;
  Battles battles{.peak = ResidentMegabytes()};
  int frames = 0;
  game.OnFrame([&](double) {
    if (++frames % kFramesBetweenDrawings == 0) game.TimeDrawing();
    battles.peak = std::max(battles.peak, ResidentMegabytes());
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
  battles.firstLow = lowest(0);
  battles.lastLow = lowest(kBattles - kSpan);
  return battles;
}

// Runs the battles in a fresh process of this program and reads back what it measured.
std::optional<Battles> FightFiftyAlone() {
  const std::optional<std::string> results = RunAlone("^FiftyBattles/", kAloneVariable);
  Battles battles;
  std::istringstream read(results.value_or(""));
  if (!(read >> battles.peak >> battles.firstLow >> battles.lastLow)) return std::nullopt;
  return battles;
}

// Memory is the game's own only in a process that has run nothing else: what earlier cases freed
// stays scattered among what they kept, 20 to 35 MB of it after any one of them. So unless this is
// that process, the battles are fought in a fresh one.
void FiftyBattles(benchmark::State& state) {
  for (auto _ : state) {
    const char* resultsFile = std::getenv(kAloneVariable);
    const std::optional<Battles> battles =
        resultsFile ? std::optional(FightFifty()) : FightFiftyAlone();
    if (!battles) {
      state.SkipWithError("the battles in a process of their own failed");
      return;
    }
    if (resultsFile) {
      std::ofstream(resultsFile) << battles->peak << ' ' << battles->firstLow << ' '
                                 << battles->lastLow << '\n';
    }
    state.counters["peak_mb"] = battles->peak;
    state.counters["first_low_mb"] = battles->firstLow;
    state.counters["last_low_mb"] = battles->lastLow;
    figures::Measure("memory.peak", battles->peak);
    figures::Measure("memory.growth", battles->lastLow - battles->firstLow);
  }
}
BENCHMARK(FiftyBattles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
