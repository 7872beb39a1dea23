// SPDX-License-Identifier: GPL-3.0-or-later
// lantern-lane-bench: times the real game, played by the driver, and prints the figures that it
// must meet beside their targets (docs/benchmarks.md).

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "cases/figures.h"
#include "network/shared/game_names.h"

namespace {

constexpr char kProgram[] = "lantern-lane-bench";
constexpr int kUsageError = 2;

// Mesa's software renderer otherwise starts a thread for each core, so that the figures would
// depend on the machine's size and on what else runs on it. Fresh processes of the bench inherit
// it.
constexpr char kRendererThreads[] = "4";

constexpr char kUsage[] = R"(Usage: lantern-lane-bench [--benchmark_filter=REGEX] [--benchmark_...]

Times the real game, played by the test driver, and prints each figure beside its target.

Options:
  -h, --help                    Print this and exit
  --version                     Print the version and exit
  --benchmark_filter=REGEX      Run only the cases whose names match
  --benchmark_list_tests        List the cases and exit
  --benchmark_repetitions=N     Run each case N times
  --benchmark_out=FILE          Also write the figures to FILE, and the benchmark library's
                                other flags
)";

// What the benchmark library would do with these is not what a program of ours does.
std::optional<int> AnswerOwnOptions(int argc, char** argv) {
  for (int index = 1; index < argc; ++index) {
    const std::string_view option = argv[index];
    if (option == "-h" || option == "--help") {
      fmt::print("{}", kUsage);
      return EXIT_SUCCESS;
    }
    if (option == "--version") {
      fmt::print("{} {}\n", kProgram, LANTERN_VERSION);
      return EXIT_SUCCESS;
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  ProgramNames::Set(GameNames());
  if (const auto status = AnswerOwnOptions(argc, argv)) return *status;
  setenv("LP_NUM_THREADS", kRendererThreads, /*overwrite=*/0);
  benchmark::Initialize(&argc, argv);
  if (argc > 1) {
    fmt::print(stderr, "{}: unknown option {}\n\n{}", kProgram, argv[1], kUsage);
    return kUsageError;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  figures::PrintTable();
}
