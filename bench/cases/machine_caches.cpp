// SPDX-License-Identifier: GPL-3.0-or-later
// What the machine alone does to a step that waits a frame: a walk through memory in an order that
// no prefetcher can guess, timed straight after the last walk and after a frame's wait. Where the
// wait makes the walk several times slower, the caches do not keep a step's memory from one frame
// to the next, whatever the step itself does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

#include "figures.h"

namespace {

constexpr int kWalks = 300;
constexpr auto kFrameTime = std::chrono::microseconds(1'000'000 / 60);

// A line of the cache that names the next line to read.
struct alignas(64) Link {
  std::size_t next = 0;
};

// A ring through every link, in a shuffled order.
std::vector<Link> Ring(std::size_t bytes) {
  std::vector<Link> ring(bytes / sizeof(Link));
  std::vector<std::size_t> order(ring.size());
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin() + 1, order.end(), std::mt19937(7));
  for (std::size_t i = 0; i < order.size(); ++i) {
    ring[order[i]].next = order[(i + 1) % order.size()];
  }
  return ring;
}

// The real seconds of one walk round the ring.
double Walk(const std::vector<Link>& ring, std::size_t& at) {
  const auto start = std::chrono::steady_clock::now();
  for (std::size_t step = 0; step < ring.size(); ++step) at = ring[at].next;
  benchmark::DoNotOptimize(at);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The median of walks with or without a frame's wait before each.
double MedianWalk(const std::vector<Link>& ring, bool wait) {
  std::vector<double> walks;
  std::size_t at = 0;
  Walk(ring, at);
  for (int walk = 0; walk < kWalks; ++walk) {
    if (wait) std::this_thread::sleep_for(kFrameTime);
    walks.push_back(Walk(ring, at));
  }
  std::ranges::nth_element(walks, walks.begin() + kWalks / 2);
  return walks[kWalks / 2];
}

void MachineCaches(benchmark::State& state) {
  const int kilobytes = static_cast<int>(state.range(0));
  const std::vector<Link> ring = Ring(std::size_t(kilobytes) * 1024);
  for (auto _ : state) {
    const double straight = MedianWalk(ring, false);
    const double waited = MedianWalk(ring, true);
    state.counters["straight_us"] = straight * 1e6;
    state.counters["after_wait_us"] = waited * 1e6;
    const std::string name = "walk." + std::to_string(kilobytes);
    figures::Measure(name + ".straight", straight);
    figures::Measure(name + ".after_wait", waited);
  }
}
BENCHMARK(MachineCaches)->Arg(256)->Arg(1024)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
