// Processor time only: the driver's clock skips every wait.

#include <benchmark/benchmark.h>

#include "played_game.h"

namespace {

constexpr char kRegister[] = "include tests/journeys/steps/register.play";
constexpr char kEnter[] = "include tests/journeys/steps/enter.play";

// With registration and the download of every archive.
void FirstStart(benchmark::State& state) {
  for (auto _ : state) {
    PlayedGame game;
    game.Play(kRegister);
    game.Start();
    game.Play(kEnter);
  }
}
BENCHMARK(FirstStart)->Unit(benchmark::kMillisecond);

void ReturningStart(benchmark::State& state) {
  PlayedGame game;
  game.Play(kRegister);
  game.Start();
  game.Play(kEnter);
  for (auto _ : state) {
    game.Start();
    game.Play(kEnter);
  }
}
BENCHMARK(ReturningStart)->Unit(benchmark::kMillisecond);

}  // namespace
