// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/report.h"

#include "platform/engine/component.h"

namespace {

// A fault in a per-frame hook repeats for ever, and only tests ever collect the reports.
constexpr size_t kMostReportsKept = 100;

std::vector<std::string> reports;

}  // namespace

void Report(std::string_view where, std::string_view what) {
  std::string line = fmt::format("{}: {}", where, what);
  fmt::print(stderr, "error: {}\n", line);
  if (reports.size() < kMostReportsKept) reports.push_back(std::move(line));
}

void Report(const Component& where, std::string_view what) {
  const std::string path = where.IsDestroyed() ? "(destroyed)" : where.Owner().Path();
  Report(fmt::format("{} <{}>", path, where.TypeName()), what);
}

std::vector<std::string> TakeReports() {
  return std::exchange(reports, {});
}
