// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_stats.h"

#include <algorithm>
#include <cmath>

#include "figures.h"

namespace {

// Turns a list of frame times in seconds into figures in milliseconds, and reads the processor
// clocks of the thread and the process. An empty list gives zero for each figure.
double Clock(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

}  // namespace

double FrameStats::Percentile(double share) const {
  if (seconds.empty()) return 0;
  std::vector<double> sorted = seconds;
  std::ranges::sort(sorted);
  // The nearest rank, counted from one: of 10 frames, a share of 0.95 gives ceil(9.5) = 10, the
  // slowest. The clamp lets a share of 0 take the first.
  const auto rank = static_cast<size_t>(std::ceil(share * double(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1] * 1000;
}

double FrameStats::MaxMs() const {
  return seconds.empty() ? 0 : *std::ranges::max_element(seconds) * 1000;
}

double FrameStats::MeanMs() const {
  double total = 0;
  for (const double frame : seconds) total += frame;
  return seconds.empty() ? 0 : total * 1000 / double(seconds.size());
}

void FrameStats::Measure(const std::string& name) const {
  figures::Measure(name + ".median", Percentile(0.5));
  figures::Measure(name + ".p95", Percentile(0.95));
  figures::Measure(name + ".max", MaxMs());
}

double ThreadSeconds() {
  return Clock(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessSeconds() {
  return Clock(CLOCK_PROCESS_CPUTIME_ID);
}
