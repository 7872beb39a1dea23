// lantern-lane-bench: times the real game, played by the driver.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
