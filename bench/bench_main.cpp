// lantern-lane-bench: times the real game, played by the driver, and prints the figures that it
// must meet beside their targets (docs/benchmarks.md).

#include <benchmark/benchmark.h>

#include "cases/figures.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  figures::PrintTable();
}
