// SPDX-License-Identifier: GPL-3.0-or-later
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <future>

#include "platform/backend/codec.h"
#include "platform/storage/kept_file.h"
#include "platform/web/curl_transport.h"
#include "platform/wire/test_controls.h"
#include "support/folders.h"
#include "support/server_process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace backend;
using Clock = std::chrono::steady_clock;

// Runs a real server process, sends it signals while a call is in flight, and checks its exit
// status, its log lines and the copy of the database it leaves. Each row of the table is one way
// to stop. The test writes a coin, removes the copy made at the start, opens a held call on a
// second connection and only then signals, so a copy found afterwards can only come from the end.
struct Stop {
  const char* name;
  // Seconds, kept as text because it goes on the server's command line.
  const char* deadline;
  double heldSeconds;  // of a call in flight when the first signal comes
  std::vector<int> signals;
  int status;
  bool answered;
  std::vector<const char*> lines;  // in this order
};

// The hold and the deadline decide the case: 1 s fits into 10 s and is answered, while 5 s
// outlasts 0.3 s and is cut. In the last row 5 s would fit into 10 s, but the second signal ends
// the wait.
const Stop kStops[] = {
    {"the call in flight is answered",
     "10",
     1,
     {SIGTERM},
     0,
     true,
     {"SIGTERM: stopped taking connections; waiting up to 10 s", "answered every call in flight",
      "kept the copy of the database from this clean end", "stopped"}},
    {"past the deadline it is cut",
     "0.3",
     5,
     {SIGINT},
     0,
     false,
     {"SIGINT: stopped taking connections", "cut 1 calls at the deadline, unanswered",
      "kept the copy of the database from this clean end", "stopped"}},
    {"a second signal ends at once",
     "10",
     5,
     {SIGTERM, SIGINT},
     1,
     false,
     {"SIGTERM: stopped taking connections",
      "SIGINT again: ending at once, 1 calls unanswered and no copy kept"}},
};

// The lines are there, one after the other.
bool InOrder(const std::string& output, const std::vector<const char*>& lines) {
  std::size_t at = 0;
  for (const char* line : lines) {
    // The search goes on from the last match, so other output may stand between the lines, but an
    // earlier place doesn't count.
    at = output.find(line, at);
    if (at == output.npos) return false;
  }
  return true;
}

// Empty both when there is no copy and when the copy holds no coin.
std::optional<std::string> CoinIn(const fs::path& copy) {
  if (!fs::exists(copy)) return std::nullopt;
  SQLite::Database database(copy.string(), SQLite::OPEN_READONLY);
  SQLite::Statement coin(database, "SELECT value FROM user_data WHERE key = 'coin'");
  if (!coin.executeStep()) return std::nullopt;
  return coin.getColumn(0).getString();
}

// A real server, a write that it acknowledged, then a call in flight when the signals come.
TEST(CleanEnd, AStopAnswersTheCallsInFlightAndKeepsACopy) {
  for (const Stop& stop : kStops) {
    SCOPED_TRACE(stop.name);
    TemporaryFolder folder;
    const fs::path copy = KeptFile::CopyOf(folder.Path() / "server.db");
    ServerProcess process(folder.Path(), {"--test-controls", "--stop-deadline", stop.deadline});
    CurlTransport transport(process.Url());
    const std::string ticket = CallAndWait(transport, "", calls::SignIn{"phone"})->ticket;
    ASSERT_TRUE(CallAndWait(transport, ticket, calls::WriteUserData{{{"coin", "7"}}}));
    // The first copy may appear after the server already answers, so this waits up to 5 s for it;
    // removed too early, it could still turn up later.
    for (int i = 0; i < 100 && !fs::exists(copy); ++i) std::this_thread::sleep_for(50ms);
    fs::remove(copy);  // the one from the start, without the coin

    std::future<bool> held = std::async(std::launch::async, [&] {
      CurlTransport own(process.Url());
      const controls::Hold hold{stop.heldSeconds};
      return !FailureOf(*own.Exchange(Encode(hold, "", wire::kControlPath))).has_value();
    });
    // Gives the held call time to reach the server before the first signal.
    std::this_thread::sleep_for(300ms);
    const Clock::time_point signalled = Clock::now();
    // Sends all signals but the last. With a single signal the loop does nothing.
    for (std::size_t i = 0; i + 1 < stop.signals.size(); ++i) {
      process.Send(stop.signals[i]);
      std::this_thread::sleep_for(200ms);
    }
    EXPECT_EQ(process.Signal(stop.signals.back()), stop.status);
    // The 3 s lie below the 5 s hold, so a server that waited for the call would fail here.
    if (!stop.answered) EXPECT_LT(Clock::now() - signalled, 3s) << "it waited for the cut call";

    EXPECT_EQ(held.get(), stop.answered);
    const std::string output = process.Output();
    EXPECT_TRUE(InOrder(output, stop.lines)) << output;
    EXPECT_EQ(CoinIn(copy), stop.status == 0 ? std::optional<std::string>("7") : std::nullopt);
  }
}

}  // namespace
