// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace {

// The nearest rank, of times in order.
double Percentile(const std::vector<double>& sorted, double share) {
  // An empty list must leave here, because the clamp below needs an upper bound of at least 1.
  if (sorted.empty()) return 0;
  // Of 10 times, share 0.95 gives 9.5, rounded up to rank 10, the slowest; share 0.50 gives rank
  // 5.
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
  // Ranks count from 1 and indexes from 0; the lower bound keeps a share of 0 from wrapping below
  // the first element.
  return sorted.at(std::clamp<std::size_t>(rank, 1, sorted.size()) - 1);
}

std::string FailuresOf(const std::map<int, int>& failures) {
  std::string text;
  for (const auto& [code, count] : failures) {
    // Each entry brings its own leading space, so the text can follow the errors column directly:
    // two of code 0 and one of 500 give " 2xno-answer 1x500".
    text += fmt::format(" {}x{}", count, code == 0 ? "no-answer" : std::to_string(code));
  }
  return text;
}

}  // namespace

void CallFigures::Add(const std::string& name, std::chrono::steady_clock::duration spent,
                      std::optional<int> failure) {
  Figures& figures = byCall_[name];
  // A failed call's time is kept too, so the errors are a part of the calls counted, not an
  // addition to them.
  figures.milliseconds.push_back(std::chrono::duration<double, std::milli>(spent).count());
  if (failure) ++figures.failures[*failure];
}

void CallFigures::Merge(const CallFigures& other) {
  for (const auto& [name, theirs] : other.byCall_) {
    Figures& ours = byCall_[name];
    // The single times are joined, since percentiles of the whole can't be worked out from each
    // client's percentiles.
    ours.milliseconds.insert(ours.milliseconds.end(), theirs.milliseconds.begin(),
                             theirs.milliseconds.end());
    for (const auto& [code, count] : theirs.failures) ours.failures[code] += count;
  }
}

int CallFigures::Errors() const {
  int errors = 0;
  for (const auto& [name, figures] : byCall_) {
    for (const auto& [code, count] : figures.failures) errors += count;
  }
  return errors;
}

void CallFigures::Print(std::FILE* output, double seconds) const {
  fmt::print(output, "{:<22} {:>8} {:>9} {:>9} {:>9} {:>9} {:>9} {:>7}\n", "call", "calls",
             "calls/s", "mean ms", "p50 ms", "p95 ms", "p99 ms", "errors");
  Figures all;
  for (const auto& [name, figures] : byCall_) {
    PrintLine(output, name, figures, seconds);
    all.milliseconds.insert(all.milliseconds.end(), figures.milliseconds.begin(),
                            figures.milliseconds.end());
    for (const auto& [code, count] : figures.failures) all.failures[code] += count;
  }
  // Nothing reads the total after this, so its times are moved rather than copied.
  PrintLine(output, "all", std::move(all), seconds);
}

void CallFigures::PrintLine(std::FILE* output, const std::string& name, Figures figures,
                            double seconds) {
  std::vector<double>& times = figures.milliseconds;
  // Percentile needs ascending order; the figures came by value, so sorting leaves the caller's
  // untouched.
  std::ranges::sort(times);
  const double mean =
      times.empty() ? 0 : std::accumulate(times.begin(), times.end(), 0.0) / times.size();
  int errors = 0;
  for (const auto& [code, count] : figures.failures) errors += count;
  fmt::print(output, "{:<22} {:>8} {:>9.1f} {:>9.1f} {:>9.1f} {:>9.1f} {:>9.1f} {:>7}{}\n", name,
             times.size(), times.size() / seconds, mean, Percentile(times, 0.50),
             Percentile(times, 0.95), Percentile(times, 0.99), errors,
             FailuresOf(figures.failures));
}
