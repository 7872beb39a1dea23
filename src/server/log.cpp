// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace server {
namespace {

// The order must match LogLevel, since a level's value is its index here: kInfo is 2, "info".
constexpr std::array<std::string_view, 4> kNames = {"error", "warning", "info", "debug"};

std::atomic<LogLevel> level = LogLevel::kWarning;

struct Output {
  std::mutex mutex;
  LogSink sink;
};

// Built at first use, so that logging works even while other static objects are being set up.
Output& TheOutput() {
  static Output output;
  return output;
}

}  // namespace

std::optional<LogLevel> LogLevelNamed(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<LogLevel>(i);
  }
  return std::nullopt;
}

std::string_view NameOf(LogLevel level) {
  return kNames.at(static_cast<std::size_t>(level));
}

void SetLogLevel(LogLevel chosen) {
  level = chosen;
}

bool Logs(LogLevel asked) {
  // A smaller value is more severe: at kWarning (1), kError (0) passes and kInfo (2) does not.
  return asked <= level.load();
}

void SetLogSink(LogSink sink) {
  const std::lock_guard lock(TheOutput().mutex);
  TheOutput().sink = std::move(sink);
}

// One line at a time, so that the lines of two threads never mix.
void LogLine(LogLevel level, std::string_view line) {
  Output& output = TheOutput();
  const std::lock_guard lock(output.mutex);
  // The sink runs with the mutex held, so it must not call LogLine or SetLogSink itself.
  if (output.sink) return output.sink(level, line);
  fmt::print(stderr, "{}: {}\n", NameOf(level), line);
  std::fflush(stderr);
}

}  // namespace server
