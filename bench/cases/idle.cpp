// SPDX-License-Identifier: GPL-3.0-or-later
// What the game costs while the player only looks: the processor seconds of the whole process,
// its workers and the graphics driver's threads among them, for each second of real time, with a
// frame stepped, drawn and shown every sixtieth of a second as the game's loop would.

#include <benchmark/benchmark.h>

#include <thread>

#include "figures.h"
#include "frame_stats.h"
#include "screens.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesPerSecond = 60;
constexpr int kWarmFrames = 60;
constexpr int kTimedFrames = 180;

// Steps and shows frames on the real clock, and gives the processor seconds a second of the
// timed ones.
double IdleCost(PlayedGame& game) {
  const auto frame = std::chrono::microseconds(1'000'000 / kFramesPerSecond);
  auto next = Clock::now();
  double cpuStart = 0;
  Clock::time_point start;
  for (int i = 0; i < kWarmFrames + kTimedFrames; ++i) {
    if (i == kWarmFrames) {
      cpuStart = ProcessSeconds();
      start = Clock::now();
    }
    game.RunFrame();
    game.View().Show();
    next += frame;
    std::this_thread::sleep_until(next);
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return (ProcessSeconds() - cpuStart) / seconds;
}

// The idle cost of the screen that enter brings the game to, measured once.
void MeasureIdle(benchmark::State& state, void (*enter)(PlayedGame&), const std::string& figure) {
  PlayedGame game;
  enter(game);
  for (auto _ : state) {
    const double cost = IdleCost(game);
    state.counters["cpu_per_second"] = cost;
    figures::Measure(figure, cost);
  }
}

void IdleOnTitle(benchmark::State& state) {
  MeasureIdle(state, screens::EnterTitle, "idle.title");
}
BENCHMARK(IdleOnTitle)->Iterations(1)->Unit(benchmark::kMillisecond);

void IdleInLobby(benchmark::State& state) {
  MeasureIdle(state, screens::EnterHomeLobby, "idle.lobby");
}
BENCHMARK(IdleInLobby)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
