// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/background_writes.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace background_writes {
namespace {

// Runs posted writes one after another on its own thread. Post queues a write, Work takes it off
// and runs it, and Wait sleeps until none is queued or running. One mutex guards the queue, the
// flags and the kept failure; one condition variable serves both sides, so a change wakes all
// sleepers. A failed write does not stop the thread: its exception is kept for a later Post, which
// throws it before queueing its own write.
class Writer {
 public:
  Writer() : thread_([this] { Work(); }) {}

  // What is posted is written before the process ends.
  ~Writer() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  void Post(std::function<void()> write) {
    ThrowFailure();
    {
      const std::scoped_lock lock(mutex_);
      writes_.push_back(std::move(write));
    }
    changed_.notify_all();
  }

  void Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return writes_.empty() && !writing_; });
  }

 private:
  void ThrowFailure() {
    std::exception_ptr failure;
    {
      const std::scoped_lock lock(mutex_);
      failure = std::exchange(failure_, nullptr);
    }
    if (failure) std::rethrow_exception(failure);
  }

  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stopping_ || !writes_.empty(); });
      // The thread ends only with an empty queue, so the join in the destructor waits for what is
      // still posted.
      if (writes_.empty()) return;
      const std::function<void()> write = std::move(writes_.front());
      writes_.pop_front();
      writing_ = true;
      // Unlocked while writing, so that Post need not wait for the disk. Meanwhile writing_ tells
      // Wait that an empty queue is not yet the end.
      lock.unlock();
      std::exception_ptr failure;
      try {
        write();
      } catch (...) {
        failure = std::current_exception();
      }
      lock.lock();
      writing_ = false;
      if (failure) failure_ = failure;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> writes_;
  bool writing_ = false;
  bool stopping_ = false;
  std::exception_ptr failure_;
  // Declared last: members are initialised in this order, and the thread uses those above as soon
  // as it starts.
  std::thread thread_;
};

Writer& TheWriter() {
  static Writer writer;
  return writer;
}

}  // namespace

void Post(std::function<void()> write) {
  TheWriter().Post(std::move(write));
}

void Wait() {
  TheWriter().Wait();
}

}  // namespace background_writes
