// lantern-lane-bench: times the real game, played by the driver, and prints the figures that it
// must meet beside their targets (docs/benchmarks.md).

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "cases/figures.h"

// Mesa's software renderer otherwise starts a thread for each core, so that the figures would
// depend on the machine's size and on what else runs on it. Fresh processes of the bench inherit
// it.
constexpr char kRendererThreads[] = "4";

int main(int argc, char** argv) {
  setenv("LP_NUM_THREADS", kRendererThreads, /*overwrite=*/0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  figures::PrintTable();
}
