// SPDX-License-Identifier: GPL-3.0-or-later
// The endless mode and its rankings.

#include "network/records/api_command.h"
#include "network/records/arena_records.h"
#include "network/shared/template_text.h"
#include "server/functions/battles/battle_start.h"
#include "server/functions/battles/settlement.h"
#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"
#include "server/functions/registry.h"
#include "server/functions/social/people.h"

namespace server {
namespace {

using namespace TemplateText;

constexpr int kScorePerWave = 10000;
constexpr int kScorePerSecond = 10;
constexpr std::size_t kRankingLength = 100;

std::vector<rows::BattleJson> TellEndlessWaves(Context& context,
                                               const APIInfinityJsonReq& request) {
  const auto& battles = ServerRows<EndlessBattle>(context);
  return {{Known(FindRow(battles, &EndlessBattle::id, request.infinity_id)).battle_json}};
}
REGISTER_OLD_ROAD_COMMAND(APICommand::INFINITY_BATTLE_JSON, TellEndlessWaves);

std::vector<rows::BattleStart> StartEndless(Context& context,
                                            const APIInfinityBattleStartReq& request) {
  if (RegisteredCaller(context).Int(UserKey::kLevel) < CommonValues(context).min_infinity_level)
    Refuse(LIMIT_INFINITY_LEVEL);
  const Battle battle = {.type = BATTLE_TYPE_INFINITY, .team_id = request.player_team};
  return {StartBattle(context, battle, request.select_friend_id)};
}
REGISTER_OLD_ROAD_COMMAND(APICommand::INFINITY_BATTLE_START, StartEndless);

// What is left of the score without the time played counts the waves.
Pay PayForRun(const EndlessBattle& battle, int score, int seconds) {
  const std::int64_t timeScore = std::int64_t{std::max(seconds, 0)} * kScorePerSecond;
  const int waves = static_cast<int>(std::max<std::int64_t>(score - timeScore, 0) / kScorePerWave);
  return {.coins = waves * battle.player_succeed_coin,
          .playerExp = battle.player_failed_exp + waves * battle.player_succeed_exp,
          .unitExp = battle.unit_failed_exp + waves * battle.unit_succeed_exp};
}

void RecordScore(const Context& context, int score) {
  if (score > 0) context.Lists().KeepBestRun(context.Caller().Id(), score);
}

json::Value EndEndless(Context& context, const APIInfinityBattleEndReq& request) {
  return EndBattle(
      context, BATTLE_TYPE_INFINITY, EndOf(request), [&](const Battle&, Settlement& settlement) {
        const int score = std::clamp(request.score, 0, MAX_INFINITY_SCORE);
        RecordScore(context, score);
        const Pay pay =
            PayForRun(ServerRows<EndlessBattle>(context).at(0), score, request.playtime);
        settlement.PayOut(settlement.Result() == Outcome::RETIRE ? Pay() : pay);
        return AsSent(settlement.Rows());
      });
}
REGISTER_OLD_ROAD_COMMAND(APICommand::INFINITY_BATTLE_END, EndEndless);

// A best run as the ranking places it: of equal scores, players in the order in which they reached
// theirs, then the built-in players in the table's order.
struct Placed {
  std::string playerId;
  int score = 0;
  bool builtIn = false;
  std::int64_t order = 0;
};

bool RanksBefore(const Placed& one, const Placed& other) {
  return std::tie(other.score, one.builtIn, one.order) <
         std::tie(one.score, other.builtIn, other.order);
}

// The players' runs that may rank: among friends, the caller's and those of the players whom the
// caller added; among everybody, that many of the best that the table holds.
std::vector<BestRun> PlayersRuns(const Context& context, bool friendsOnly, std::int64_t count) {
  const ListTables lists = context.Lists();
  if (!friendsOnly) return lists.BestRuns(count);
  std::vector<BestRun> runs;
  if (const auto own = lists.BestRunOf(context.Caller().Id())) runs.push_back(*own);
  for (const backend::Friend& added : context.Caller().Friends()) {
    if (const auto run = lists.BestRunOf(added.friend_id)) runs.push_back(*run);
  }
  return runs;
}

std::vector<Placed> Place(const Context& context, const std::vector<BestRun>& players,
                          bool friendsOnly) {
  std::vector<Placed> placed;
  for (const BestRun& run : players) placed.push_back({run.playerId, run.score, false, run.order});
  const auto& builtIns = ServerRows<BuiltInPlayer>(context);
  for (std::size_t i = 0; i < builtIns.size(); ++i) {
    const BuiltInPlayer& builtIn = builtIns[i];
    if (builtIn.endless_score <= 0 || (friendsOnly && !IsFriend(context, builtIn.player_id)))
      continue;
    placed.push_back(
        {builtIn.player_id, builtIn.endless_score, true, static_cast<std::int64_t>(i)});
  }
  std::ranges::sort(placed, RanksBefore);
  return placed;
}

std::vector<RankingPlayerInfo> RankingOf(const Context& context, const std::vector<Placed>& runs) {
  std::vector<RankingPlayerInfo> ranking;
  for (const Placed& run : runs) {
    const bool isMe = run.playerId == context.Caller().Id();
    const std::optional<Profile> profile = FindProfile(context, run.playerId);
    if (!profile) continue;
    ranking.push_back(
        {profile->id, profile->nickname, isMe, run.score, profile->profileUnitId, profile->level});
    if (ranking.size() == kRankingLength) break;
  }
  return ranking;
}

// A run whose player cannot be shown leaves its place to the next, so the table is read further
// until the ranking is full or the runs are all read.
std::vector<RankingPlayerInfo> ListRanking(Context& context,
                                           const APIInfinityScoreAllReq& request) {
  const bool friendsOnly = request.score_type == APIInfinityScoreAllReq::FRIEND;
  for (std::int64_t count = kRankingLength;; count *= 2) {
    const std::vector<BestRun> players = PlayersRuns(context, friendsOnly, count);
    std::vector<RankingPlayerInfo> ranking =
        RankingOf(context, Place(context, players, friendsOnly));
    const bool allRead = friendsOnly || std::ssize(players) < count;
    if (ranking.size() == kRankingLength || allRead) return ranking;
  }
}
REGISTER_OLD_ROAD_COMMAND(APICommand::INFINITY_SCORE_ALL, ListRanking);

}  // namespace
}  // namespace server
