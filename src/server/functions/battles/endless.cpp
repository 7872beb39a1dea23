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

// A player's record in the endless mode.
struct BestScore {
  std::string player_id;
  int score = 0;
  BOOST_DESCRIBE_CLASS(BestScore, (), (player_id, score), (), ())
};

Collection<BestScore> BestScores(const Context& context) {
  return context.Shared<BestScore>("endless_scores");
}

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
  const std::string id = context.Caller().Id();
  if (score > BestScores(context).Find(id).value_or(BestScore()).score)
    BestScores(context).Put(id, {id, score}, id);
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

std::vector<BestScore> RankedScores(const Context& context) {
  std::vector<BestScore> scores = BestScores(context).All();
  for (const BuiltInPlayer& builtIn : ServerRows<BuiltInPlayer>(context)) {
    if (builtIn.endless_score > 0) scores.push_back({builtIn.player_id, builtIn.endless_score});
  }
  std::ranges::stable_sort(scores, std::greater(), &BestScore::score);
  return scores;
}

std::vector<RankingPlayerInfo> ListRanking(Context& context,
                                           const APIInfinityScoreAllReq& request) {
  const bool friendsOnly = request.score_type == APIInfinityScoreAllReq::FRIEND;
  std::vector<RankingPlayerInfo> ranking;
  for (const BestScore& best : RankedScores(context)) {
    const bool isMe = best.player_id == context.Caller().Id();
    if (friendsOnly && !isMe && !IsFriend(context, best.player_id)) continue;
    const std::optional<Profile> profile = FindProfile(context, best.player_id);
    if (!profile) continue;
    ranking.push_back(
        {profile->id, profile->nickname, isMe, best.score, profile->profileUnitId, profile->level});
    if (ranking.size() == kRankingLength) break;
  }
  return ranking;
}
REGISTER_OLD_ROAD_COMMAND(APICommand::INFINITY_SCORE_ALL, ListRanking);

}  // namespace
}  // namespace server
