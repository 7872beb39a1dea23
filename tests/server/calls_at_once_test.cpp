// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/backend/codec.h"
#include "platform/storage/install_folder.h"
#include "platform/web/in_process_transport.h"
#include "server/server.h"
#include "support/folders.h"
#include "support/test_store.h"

namespace {

using namespace backend;
using namespace std::chrono_literals;
using server::Context;

// Many threads call one server at the same time, and the tests check that no call is lost, paid
// twice or turned away because another ran beside it. The fixture registers the functions count_up
// and hold and a shop that sells a lamp for 100 CO. Ask passes a record straight to the server's
// Handle and waits for the answer, and AtOnce returns only when its threads are done, so checks
// after it read a settled state. The hold function and its test meet through two flags that are
// global to the process.
struct Tally {
  int count = 0;
};
BOOST_DESCRIBE_STRUCT(Tally, (), (count))

// Reads the one shared row and writes it back one higher, as a raid's attack does with its boss.
Tally CountUp(Context& context) {
  // The read and the write are separate steps, so two calls that both read 5 would both write 6
  // unless the server keeps their transactions apart. The shared-row test relies on that.
  const auto tallies = context.Shared<Tally>("tallies");
  // A row that is not there yet counts as zero, so the first call returns 1.
  Tally tally = tallies.Find("boss").value_or(Tally{});
  ++tally.count;
  tallies.Put("boss", tally);
  return tally;
}

// A call that stays inside its transaction until the test lets it go.
std::atomic<bool> holding = false;
std::atomic<bool> released = false;

Tally Hold(Context& context) {
  // The text is written before the flag goes up, so whoever sees holding as true knows that this
  // call has already written inside its transaction.
  context.Caller().SetText("held", "yes");
  holding = true;
  // The limit lets the call end by itself if the test never sets released.
  const auto until = std::chrono::steady_clock::now() + 10s;
  while (!released && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
  // A count of 1 means that the test let the call go, and 0 that the ten seconds ran out first.
  // The test reads this to tell the two apart.
  return {released ? 1 : 0};
}

// Each thread plays through a connection of its own, as the clients of a shared server do.
class CallsAtOnce : public testing::TestWithParam<StoreEngine> {
 protected:
  CallsAtOnce() {
    server_.Functions().cloudFunctions.emplace("count_up", CountUp);
    server_.Functions().cloudFunctions.emplace("hold", Hold);
    server_.AllTables().Set(server::TableKind::kCatalog, "shop",
                            json::Write(Catalog{{{.item_id = "lamp", .prices = {{"CO", 100}}}}}));
    // The flags outlive each fixture. Without this reset, the run for the next engine would find
    // released still true, and hold would return without holding anything.
    holding = false;
    released = false;
  }

  template <class CallRecord>
  Result<typename CallRecord::Answer> Ask(const std::string& ticket, const CallRecord& call) {
    // Each call gets a transport of its own, so threads share the server but no connection object.
    InProcessTransport transport(
        [this](const wire::Request& request) { return server_.Handle(request); });
    return CallAndWait(transport, ticket, call);
  }

  std::string SignIn(const std::string& device) {
    return Ask("", calls::SignIn{.device_id = device})->ticket;
  }

  int Coins(const std::string& ticket) {
    return Ask(ticket, calls::ReadInventory{})->currencies.at("CO");
  }

  // Runs the work on that many threads at once, each given its number.
  static void AtOnce(int threads, const std::function<void(int)>& work) {
    // The async policy forces a thread for each piece of work; the default policy could defer the
    // work until get and run it one after another.
    std::vector<std::future<void>> running;
    for (int i = 0; i < threads; ++i) running.push_back(std::async(std::launch::async, work, i));
    // Waits for every thread, and get rethrows what a thread threw, so an exception in the work
    // fails the test.
    for (auto& thread : running) thread.get();
  }

  TemporaryFolder folder_;
  TestStore store_;
  // Declared after the folder and the store because it takes their addresses. It is therefore
  // built after them and destroyed before them.
  server::Server server_{{.dataFolder = folder_.Path(),
                          .database = store_.Address(),
                          .contentFolder = ContentFolder(),
                          .durability = server::Durability::kProcessEnd,
                          .seed = 1,
                          .testControls = true}};
};

TEST_P(CallsAtOnce, ManyPlayersAtOnceKeepEveryCall) {
  constexpr int kPlayers = 8;
  constexpr int kCalls = 30;
  // Sized before the threads start, so each one writes only its own element and the vector never
  // moves; no lock is needed.
  std::vector<std::string> tickets(kPlayers);
  AtOnce(kPlayers, [&](int player) {
    tickets[player] = SignIn("phone " + std::to_string(player));
    for (int i = 0; i < kCalls; ++i) {
      EXPECT_TRUE(Ask(tickets[player], calls::ChangeCurrency{"CO", 1}));
      EXPECT_TRUE(Ask(tickets[player], calls::WriteUserData{{{"last", std::to_string(i)}}}));
    }
  });
  for (const std::string& ticket : tickets) {
    // Every player began with the same balance and added 1 thirty times, so a lower number means a
    // lost call and a higher one a call applied twice.
    EXPECT_EQ(Coins(ticket), kCalls);
    EXPECT_EQ(Ask(ticket, calls::ReadUserData{{"last"}})->at("last"), std::to_string(kCalls - 1));
  }
}

// Each racer holds a ticket of its own, as a player signed in on several connections would.
TEST_P(CallsAtOnce, RacingPurchasesOfOnePlayerPayOnce) {
  constexpr int kRacers = 8;
  std::vector<std::string> tickets;
  // The device is the same each time, so these are eight tickets for one player.
  for (int i = 0; i < kRacers; ++i) tickets.push_back(SignIn("phone"));
  // Exactly the price of one lamp. The first purchase leaves 0, and the other seven can't be paid.
  ASSERT_TRUE(Ask(tickets[0], calls::ChangeCurrency{"CO", 100}));

  std::atomic<int> bought = 0;
  AtOnce(kRacers, [&](int racer) {
    if (Ask(tickets[racer], calls::PurchaseItem{"shop", "lamp", 100, "CO"})) ++bought;
  });
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(Coins(tickets[0]), 0);
  const auto items = Ask(tickets[0], calls::ReadInventory{})->items;
  // Asserted, because the next line reads the first element.
  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items[0].count, 1);
}

TEST_P(CallsAtOnce, PlayersRacingForOneSharedRowLoseNoUpdate) {
  constexpr int kPlayers = 2;
  constexpr int kThreadsEach = 4;
  constexpr int kCalls = 20;
  const std::vector<std::string> tickets = {SignIn("phone a"), SignIn("phone b")};
  AtOnce(kPlayers * kThreadsEach, [&](int thread) {
    for (int i = 0; i < kCalls; ++i) {
      // The remainder deals the eight threads out evenly: 0, 2, 4 and 6 play as the first player,
      // 1, 3, 5 and 7 as the second. The row is thus contended both within a player and between
      // players.
      EXPECT_TRUE(Ask(tickets[thread % kPlayers], calls::ExecuteFunction{"count_up"}));
    }
  });
  const auto last = Ask(tickets[0], calls::ExecuteFunction{"count_up"});
  // The threads make 2 * 4 * 20 = 160 calls and the one above adds its own, so the count is 161.
  EXPECT_EQ(json::Read<Tally>(last->json).count, kPlayers * kThreadsEach * kCalls + 1);
}

// Another player's reading call goes on while one is held inside its writing transaction; the same
// player's next call waits for its turn.
TEST_P(CallsAtOnce, OnlyThePlayersOwnCallsWaitForItsCall) {
  const std::string held = SignIn("phone a");
  const std::string other = SignIn("phone b");
  auto holder =
      std::async(std::launch::async, [&] { return Ask(held, calls::ExecuteFunction{"hold"}); });
  while (!holding) std::this_thread::sleep_for(1ms);

  EXPECT_TRUE(Ask(other, calls::ReadInventory{}));
  auto next = std::async(std::launch::async, [&] { return Ask(held, calls::ReadUserData{}); });
  // Still unanswered after 200 ms, while the other player's call above has already returned.
  EXPECT_EQ(next.wait_for(200ms), std::future_status::timeout);

  // Set before holder.get(), which would otherwise wait until hold gives up.
  released = true;
  EXPECT_EQ(json::Read<Tally>(holder.get()->json).count, 1) << "the hold timed out";
  // The waiting call sees the text that hold wrote, so it ran after that transaction and not on
  // the state before it.
  EXPECT_EQ(next.get()->at("held"), "yes");
}

TEST_P(CallsAtOnce, TestControlsCountEveryCallerOnce) {
  constexpr int kThreads = 6;
  constexpr int kCalls = 20;
  const std::string ticket = SignIn("phone");
  const auto control = [this](const auto& record) {
    InProcessTransport transport(
        [this](const wire::Request& request) { return server_.Handle(request); });
    EXPECT_FALSE(FailureOf(*transport.Exchange(Encode(record, "", wire::kControlPath))));
  };
  const std::int64_t before = Ask(ticket, calls::ReadServerTime{})->utc_ticks;
  // Picks the 60th of the 120 currency calls. Whichever thread makes it, exactly one call fails
  // and 119 coins arrive.
  control(controls::FailCall{.nth = kThreads * kCalls / 2, .name = "change_currency"});

  std::atomic<int> failed = 0;
  AtOnce(kThreads, [&](int) {
    for (int i = 0; i < kCalls; ++i) {
      control(controls::MoveClock{3600});
      if (!Ask(ticket, calls::ChangeCurrency{"CO", 1})) ++failed;
    }
  });
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(Coins(ticket), kThreads * kCalls - 1);
  const std::int64_t moved = Ask(ticket, calls::ReadServerTime{})->utc_ticks - before;
  // Each move adds an hour, 120 hours in all. The real time spent in the test comes on top, so
  // this is a lower bound.
  EXPECT_GE(moved / TimeSpan::kTicksPerSecond, 3600LL * kThreads * kCalls);
}

// Registrations at once write their codes side by side; each keeps its own, and none is turned
// away for a race that it lost to another player's code.
TEST_P(CallsAtOnce, ManyRegistrationsAtOnceAllGoThrough) {
  constexpr int kThreads = 32;
  constexpr int kPlayersEach = 4;
  std::atomic<int> refused = 0;
  AtOnce(kThreads, [&](int thread) {
    for (int i = 0; i < kPlayersEach; ++i) {
      // Thread and index together make the name unique, such as 3-2, so the 128 players never ask
      // for the same code.
      const std::string name = std::to_string(thread) + "-" + std::to_string(i);
      const std::string ticket = SignIn("phone " + name);
      const auto written = Ask(ticket, calls::WriteUserData{{{"nickname", "ほたる"},
                                                             {"level", "1"},
                                                             {"public_id", "code" + name},
                                                             {"support_id", "move" + name}}});
      if (!written) ++refused;
    }
  });
  EXPECT_EQ(refused, 0);
  // Signing in again with a device used above reaches the same player, whose code is then read
  // back.
  const std::string last = SignIn("phone 0-0");
  EXPECT_EQ(Ask(last, calls::ReadUserData{{"public_id"}})->at("public_id"), "code0-0");
}

// However many write one code at once, through whichever connections, one holds it.
TEST_P(CallsAtOnce, OfPlayersWritingOneCodeAtOnceOneHoldsIt) {
  constexpr int kPlayers = 12;
  std::vector<std::string> tickets;
  for (int i = 0; i < kPlayers; ++i) tickets.push_back(SignIn("phone " + std::to_string(i)));
  for (const char* key : {"public_id", "support_id", "player_id"}) {
    // The counters start anew for each key, and the same text is used for all three, so a code
    // held under one key must not block it under another.
    std::atomic<int> held = 0;
    std::atomic<int> taken = 0;
    AtOnce(kPlayers, [&](int player) {
      const auto written = Ask(tickets[player], calls::WriteUserData{{{key, "one code"}}});
      if (written) ++held;
      // Only this failure code is counted. Any other failure would leave the two counts short of
      // the 12 players.
      if (!written && written.Failure().code == kValueTaken) ++taken;
    });
    EXPECT_EQ(held, 1) << key;
    EXPECT_EQ(taken, kPlayers - 1) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, CallsAtOnce, kBothEngines, testing::PrintToStringParamName());

}  // namespace
