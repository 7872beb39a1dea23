// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/workers.h"

#include <SDL_thread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace workers {
namespace {

// Runs posted jobs on a fixed set of threads that share one deque under one mutex. Post adds a job
// and wakes a thread; Work takes the job at the front and runs it with the mutex released, so jobs
// can overlap. The pool starts with the first job posted. Its destructor waits for the jobs that
// are running and drops those still queued.
class Pool {
 public:
  Pool() {
    // One core is left to the loop: 8 hardware threads give 4 workers, 4 give 3, and an unknown
    // count, reported as 0, gives 1.
    const unsigned count =
        std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1;
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
  }

  ~Pool() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void Post(std::function<void()> job, bool ahead) {
    {
      const std::scoped_lock lock(mutex_);
      if (ahead) {
        // Of two jobs posted ahead, the later one therefore starts first if both still wait.
        jobs_.push_front(std::move(job));
      } else {
        jobs_.push_back(std::move(job));
      }
    }
    wake_.notify_one();
  }

 private:
  void Work() {
    for (;;) {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) {
        // SDL keeps its error text for each thread, and frees it only when asked.
        SDL_TLSCleanup();
        return;
      }
      const std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      // Nothing here catches, so a job that throws ends the process.
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

void Post(std::function<void()> job) {
  ThePool().Post(std::move(job), false);
}

void PostAhead(std::function<void()> job) {
  ThePool().Post(std::move(job), true);
}

}  // namespace workers
