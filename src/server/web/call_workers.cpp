// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/web/call_workers.h"

#include <algorithm>
#include <thread>

namespace server {
namespace {

// Bounds the default number of threads, and counts calls from Take to Done apart from the pool
// that runs them. A stop calls StopTaking before WaitUntilDone, or new calls could keep the count
// above zero.
constexpr int kLeastWorkers = 4;
constexpr int kMostDefaultWorkers = 64;

}  // namespace

int CallWorkers::DefaultCount() {
  const int processors = static_cast<int>(std::thread::hardware_concurrency());
  // 8 processors give 16 threads and 40 give 64; an unknown number, reported as 0, gives 4.
  return std::clamp(2 * processors, kLeastWorkers, kMostDefaultWorkers);
}

CallWorkers::CallWorkers(int threads) : pool_(static_cast<std::size_t>(threads)) {}

bool CallWorkers::Take() {
  const std::lock_guard lock(mutex_);
  if (!taking_) return false;
  ++inFlight_;
  return true;
}

void CallWorkers::Done() {
  const std::lock_guard lock(mutex_);
  if (--inFlight_ == 0) done_.notify_all();
}

void CallWorkers::StopTaking() {
  const std::lock_guard lock(mutex_);
  taking_ = false;
}

bool CallWorkers::Taking() const {
  const std::lock_guard lock(mutex_);
  return taking_;
}

int CallWorkers::WaitUntilDone(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  done_.wait_until(lock, deadline, [this] { return inFlight_ == 0; });
  return inFlight_;
}

void CallWorkers::Join() {
  // Without this, join would first run all the queued work.
  pool_.stop();
  pool_.join();
}

}  // namespace server
