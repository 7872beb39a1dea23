// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/web/http_listener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <future>

#include "platform/backend/codec.h"
#include "platform/storage/install_folder.h"
#include "platform/web/curl_transport.h"
#include "server/server.h"
#include "support/folders.h"

namespace {

using namespace std::chrono_literals;
using backend::calls::ExecuteFunction;
using Clock = std::chrono::steady_clock;

// A server function that holds every call inside it until the gate opens.
struct Gate {
  std::mutex mutex;
  std::condition_variable changed;
  int inside = 0;
  bool open = false;
};
Gate gate;

void Held(server::Context&) {
  std::unique_lock lock(gate.mutex);
  ++gate.inside;
  gate.changed.notify_all();
  gate.changed.wait(lock, [] { return gate.open; });
}

constexpr int kWorkers = 8;

class HttpListenerTest : public testing::Test {
 protected:
  HttpListenerTest() {
    gate.inside = 0;
    gate.open = false;
    server_.Functions().cloudFunctions.insert_or_assign("held", server::Function(Held));
    listener_->Start();
    ticket_ = backend::CallAndWait(transport_, "", backend::calls::SignIn{"device"})->ticket;
  }

  ~HttpListenerTest() override { Open(); }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}", listener_->Port()); }

  // A held call on a connection of its own: the status of its answer, or 0 for none.
  std::future<int> Hold() {
    return std::async(std::launch::async, [this] {
      CurlTransport transport(Url());
      const auto transfer = transport.Exchange(backend::Encode(ExecuteFunction{"held"}, ticket_));
      return transfer->error.empty() ? transfer->response.status : 0;
    });
  }

  void AwaitInside(int count) {
    std::unique_lock lock(gate.mutex);
    ASSERT_TRUE(gate.changed.wait_for(lock, 10s, [&] { return gate.inside >= count; }));
  }

  static void Open() {
    const std::lock_guard lock(gate.mutex);
    gate.open = true;
    gate.changed.notify_all();
  }

  // The status of a download, and the seconds that it took.
  std::pair<int, double> Download() {
    const Clock::time_point started = Clock::now();
    const auto transfer =
        transport_.Exchange({.method = wire::Method::kGet, .target = "/web/none"});
    return {transfer->response.status,
            std::chrono::duration<double>(Clock::now() - started).count()};
  }

  TemporaryFolder folder_;
  server::Server server_{{.dataFolder = folder_.Path(), .contentFolder = ContentFolder()}};
  std::optional<server::HttpListener> listener_{std::in_place, server_, "127.0.0.1", 0, kWorkers};
  CurlTransport transport_{Url()};
  std::string ticket_;
};

// More calls wait than there are network threads, and a download is still answered at once.
TEST_F(HttpListenerTest, CallsThatWaitHoldUpNoDownload) {
  std::vector<std::future<int>> held;
  for (int i = 0; i < 6; ++i) held.push_back(Hold());
  AwaitInside(1);
  std::this_thread::sleep_for(200ms);  // for the others to reach the workers
  const auto [status, seconds] = Download();
  EXPECT_EQ(status, wire::kNotFound);
  EXPECT_LT(seconds, 1.0);
  Open();
  for (auto& each : held) EXPECT_EQ(each.get(), wire::kOk);
}

// A call taken before the stop is answered; none is taken after it.
TEST_F(HttpListenerTest, AStopWaitsForTheCallsTakenAndTurnsAwayTheRest) {
  std::future<int> taken = Hold();
  AwaitInside(1);
  listener_->StopTaking();
  const auto late = transport_.Exchange(backend::Encode(ExecuteFunction{"held"}, ticket_));
  // Refused, reset, or taken by the kernel a moment before the stop and then answered 503.
  EXPECT_TRUE(!late->error.empty() || late->response.status == wire::kUnavailable);

  std::future<int> waited = std::async(
      std::launch::async, [this] { return listener_->WaitForCalls(Clock::now() + 10s); });
  EXPECT_EQ(waited.wait_for(300ms), std::future_status::timeout);
  Open();
  EXPECT_EQ(taken.get(), wire::kOk);
  EXPECT_EQ(waited.get(), 0);
  listener_->Stop();
  EXPECT_EQ(gate.inside, 1) << "the late call ran";
}

TEST_F(HttpListenerTest, AStopPastItsDeadlineCountsTheCallsCut) {
  std::vector<std::future<int>> held;
  for (int i = 0; i < 2; ++i) held.push_back(Hold());
  AwaitInside(1);
  std::this_thread::sleep_for(200ms);
  listener_->StopTaking();
  EXPECT_EQ(listener_->WaitForCalls(Clock::now() + 200ms), 2);
  listener_->Stop(true);
  Open();
  listener_.reset();  // where a process would end, its connections closed with it
  for (auto& each : held) EXPECT_EQ(each.get(), 0) << "a cut call is never answered";
}

}  // namespace
