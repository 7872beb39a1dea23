// SPDX-License-Identifier: GPL-3.0-or-later
#include "fresh_process.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// Starts this same executable again through the shell, then reads and deletes the results file. A
// nonzero status or an empty file gives nothing.
std::optional<std::string> RunAlone(const std::string& filter, const std::string& variable,
                                    const std::string& extraEnvironment) {
  static int runs = 0;
  // The process id and the count keep the files of different processes and of repeated runs apart.
  const std::string results =
      fmt::format("/tmp/lantern-lane-bench-{}-{}.results", getpid(), ++runs);
  // Resolved here, because within the shell's command /proc/self would no longer mean this
  // process.
  const std::string program = std::filesystem::read_symlink("/proc/self/exe");
  const std::string command = fmt::format("{}='{}' {} '{}' --benchmark_filter='{}' >/dev/null 2>&1",
                                          variable, results, extraEnvironment, program, filter);
  const int status = std::system(command.c_str());
  std::ifstream read(results);
  std::ostringstream words;
  words << read.rdbuf();
  std::filesystem::remove(results);
  if (status != 0 || words.str().empty()) return std::nullopt;
  return words.str();
}
