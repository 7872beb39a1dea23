// SPDX-License-Identifier: GPL-3.0-or-later
// The calls that list other players, on a server of 1,000 and of 50,000 registered players: the
// median of one call, run by the server's own functions in a transaction as a call is. A list must
// cost the same at 50,000 players as at 1,000.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

#include "figures.h"
#include "platform/storage/install_folder.h"
#include "server/functions/raids/raid_board.h"
#include "server/server.h"
#include "support/folders.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCalls = 200;
// The caller's friends, each of whom found a raid that is still running, and followers.
constexpr int kFriends = 30;
constexpr int kFollowers = 10;
// Of the others, one in so many found a raid, and one in so many has an endless run.
constexpr int kFinderEvery = 20;
constexpr int kRunnerEvery = 2;
constexpr int kRaidersOfEach = 4;
// Finished raids that the caller attacked, more than the history shows.
constexpr int kCallersPastRaids = 30;
constexpr int kTopLevel = 90;
constexpr int kRaidKind = 1;
constexpr int kRaidHp = 15000;

std::string PlayerId(int number) {
  return fmt::format("P{:015d}", number);
}

std::string RaidId(int number) {
  return fmt::format("R{:031d}", number);
}

// A server whose players have done what the lists show: registered, run the endless mode, found
// and attacked raids, and made friends with the caller, who is player 0.
class Community {
 public:
  explicit Community(int players)
      : server_({.dataFolder = folder_.Path(),
                 .contentFolder = ContentFolder(),
                 .durability = server::Durability::kProcessEnd,
                 .seed = 1}),
        players_(players) {
    for (int i = 0; i < players_; ++i) Register(i);
    server_.ActAs(Caller(), [&](server::Context& context) { MakeFriends(context); });
    for (int i = 1; i <= kFollowers; ++i) {
      server_.ActAs(PlayerId(kFriends + i),
                    [&](server::Context& context) { context.Caller().AddFriend(Caller()); });
    }
    server_.ActAs(Caller(), [&](server::Context& context) { FindRaids(context); });
  }

  std::string Caller() const { return PlayerId(0); }
  // One that many attacked, the caller among them.
  std::string CrowdedRaid() const { return RaidId(0); }

  // In milliseconds.
  double TimeCall(const server::Function& function, const json::Value& params) {
    const Clock::time_point start = Clock::now();
    server_.ActAs(Caller(), [&](server::Context& context) {
      benchmark::DoNotOptimize(function(context, params));
    });
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }

  server::Registry& Functions() { return server_.Functions(); }

 private:
  void Register(int i) {
    server_.ActAs(PlayerId(i), [&](server::Context& context) {
      const server::Player player = context.Caller();
      player.SetText(server::Player::kNicknameKey, fmt::format("なかま{}", i % 1000));
      player.SetInt("level", 1 + i % kTopLevel);
      player.SetInt("stage_id", 1 + i % 40);
      player.SetInt("profile_unit_id", 1);
      if (i % kRunnerEvery == 0) context.Lists().KeepBestRun(player.Id(), 1 + i * 7919 % 999'999);
    });
  }

  void MakeFriends(server::Context& context) {
    for (int i = 1; i <= kFriends; ++i) context.Caller().AddFriend(PlayerId(i));
  }

  void Save(server::Context& context, int number, int finder, DateTime endsAt, int raiders) {
    server::Raid raid = {.uuid = RaidId(number),
                         .raid_id = kRaidKind,
                         .finder_id = PlayerId(finder),
                         .hp = kRaidHp,
                         .ends_at = endsAt};
    for (int i = 0; i < raiders; ++i) raid.Enrol(PlayerId((finder + i) % players_)).score = i + 1;
    server::RaidBoard(context).Save(raid);
  }

  void FindRaids(server::Context& context) {
    const DateTime running = context.Now().AddHours(1);
    const DateTime finished = context.Now().AddDays(-1);
    Save(context, 0, 0, running, 100);
    int number = 1;
    for (int i = 1; i <= kFriends; ++i) Save(context, number++, i, running, kRaidersOfEach);
    for (int i = 0; i < kCallersPastRaids; ++i) {
      Save(context, number++, players_ - 1 - i, finished, kRaidersOfEach);
      server::Raid raid = server::RaidBoard(context).Find(RaidId(number - 1));
      raid.Enrol(Caller()).score = 1;
      server::RaidBoard(context).Save(raid);
    }
    for (int i = kFriends + 1; i < players_; i += kFinderEvery) {
      Save(context, number++, i, i % 2 ? running : finished, kRaidersOfEach);
    }
  }

  TemporaryFolder folder_;
  server::Server server_;
  int players_;
};

Community& CommunityOf(int players) {
  static std::map<int, std::unique_ptr<Community>> communities;
  std::unique_ptr<Community>& community = communities[players];
  if (!community) community = std::make_unique<Community>(players);
  return *community;
}

enum class Road { kFunction, kForm };

void SharedList(benchmark::State& state, Road road, const char* call, const char* name) {
  const int players = static_cast<int>(state.range(0));
  Community& community = CommunityOf(players);
  const auto& functions = road == Road::kFunction ? community.Functions().cloudFunctions
                                                  : community.Functions().oldRoadCommands;
  const server::Function& function = functions.at(call);
  json::Value params = json::Object();
  if (std::string_view(name) == "ranking_global") params["score_type"] = 2;
  if (std::string_view(name) == "ranking_friends") params["score_type"] = 1;
  if (std::string_view(name) == "raid_record") params["raid_uuid"] = community.CrowdedRaid();

  std::vector<double> milliseconds;
  for (auto _ : state) milliseconds.push_back(community.TimeCall(function, params));
  std::ranges::sort(milliseconds);
  const double median = milliseconds.at(milliseconds.size() / 2);
  state.counters["median_ms"] = median;
  figures::Measure(fmt::format("lists.{}.{}", name, players), median);
}

void Sizes(benchmark::internal::Benchmark* list) {
  list->Arg(1000)->Arg(50'000)->Iterations(kCalls)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(SharedList, helper, Road::kFunction, "helper", "helper")->Apply(Sizes);
BENCHMARK_CAPTURE(SharedList, ranking_global, Road::kForm, "infinity_score_all/", "ranking_global")
    ->Apply(Sizes);
BENCHMARK_CAPTURE(SharedList, ranking_friends, Road::kForm, "infinity_score_all/",
                  "ranking_friends")
    ->Apply(Sizes);
BENCHMARK_CAPTURE(SharedList, raid_all, Road::kFunction, "raid_all", "raid_all")->Apply(Sizes);
BENCHMARK_CAPTURE(SharedList, raid_history, Road::kFunction, "raid_history", "raid_history")
    ->Apply(Sizes);
BENCHMARK_CAPTURE(SharedList, raid_record, Road::kFunction, "raid_record", "raid_record")
    ->Apply(Sizes);
BENCHMARK_CAPTURE(SharedList, friend_all, Road::kFunction, "friend_all", "friend_all")
    ->Apply(Sizes);

}  // namespace
