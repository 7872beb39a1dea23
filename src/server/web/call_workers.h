// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace server {

// The threads that run the server's calls, apart from the threads that move bytes, so that a slow
// call holds up no connection but its own. It also counts the calls taken whose answers have not
// yet gone, so that a stop can wait for them.
class CallWorkers {
 public:
  // Twice the processors, since a call may wait on the database as well as compute.
  static int DefaultCount();

  explicit CallWorkers(int threads);

  // False once the workers stop taking calls; otherwise the call counts as in flight until Done.
  bool Take();
  void Done();

  template <class Work>
  void Run(Work&& work) {
    boost::asio::post(pool_, std::forward<Work>(work));
  }

  // No call is taken from now on.
  void StopTaking();
  bool Taking() const;
  // Waits until every call taken is done, or until the deadline; the count of those left.
  int WaitUntilDone(std::chrono::steady_clock::time_point deadline);
  // Waits for the calls that are running; any that never started are dropped.
  void Join();

 private:
  boost::asio::thread_pool pool_;
  mutable std::mutex mutex_;
  std::condition_variable done_;
  int inFlight_ = 0;
  bool taking_ = true;
};

}  // namespace server
