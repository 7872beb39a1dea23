// SPDX-License-Identifier: GPL-3.0-or-later
// Attacking a raid boss, one player at a time.

#include "network/records/backend_function.h"
#include "network/records/raid_records.h"
#include "network/shared/template_text.h"
#include "server/functions/battles/battle_start.h"
#include "server/functions/battles/settlement.h"
#include "server/functions/common/gift_box.h"
#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"
#include "server/functions/raids/raid_board.h"
#include "server/functions/registry.h"

namespace server {
namespace {

using namespace TemplateText;

// Takes a raid attack from its start to its settlement. StartRaid checks the caller, opens a
// battle and writes its token and end time into the raid; the later calls find the raid again
// through the battle that the token names. The token also tells whether that battle still holds
// the boss. Each function works on a copy of the raid, so a change lasts only once the board has
// saved it.
constexpr int kAttackSeconds = RAID_JOIN_TIME * 60;
// The client's countdown starts only when the battle has loaded.
constexpr int kLoadingSeconds = RAID_LOSS_TIME;
// Short, so that a lone player can wear a boss down before it leaves.
constexpr int kRejoinSeconds = RAID_NEXT_JOIN_COOL_TIME;

void RequireJoinable(const Context& context, const Raid& raid) {
  const std::string playerId = context.Caller().Id();
  if (!RaidBoard(context).CanSee(raid)) Refuse(NOT_FOUND_RAID_INFO);
  if (!raid.IsRunning(context.Now())) Refuse(EXPIRED_RAID_DISCOVERY);
  // The caller's own attack does not block here; the rejoin time below decides whether the caller
  // may start again.
  if (raid.IsUnderAttack(context.Now()) && raid.attack.player_id != playerId)
    Refuse(ALREADY_RAID_JOIN_PLAYER);
  const Raider* own = raid.FindRaider(playerId);
  if (own && SecondsUntil(context, own->rejoin_at) > 0) Refuse(RAID_JOIN_COOLTIME);
}

std::vector<rows::RaidBattleStart> StartRaid(Context& context,
                                             const parameters::RaidBattleStart& params) {
  const RaidBoard board(context);
  const Player player = context.Caller();
  Raid raid = board.Find(params.raid_uuid);
  RequireJoinable(context, raid);
  RequireRoomForUnits(context, player);
  const Battle battle = {
      .type = BATTLE_TYPE_RAID, .raid_uuid = raid.uuid, .team_id = params.player_team};
  const rows::BattleStart start = StartBattle(context, battle, params.friend_id);

  // The hold on the boss covers loading as well as fighting, so nobody else can step in while the
  // battle loads.
  const DateTime endsAt = context.Now().AddSeconds(kAttackSeconds + kLoadingSeconds);
  raid.attack = {player.Id(), start.battle_log.front().battle_token, endsAt};
  raid.Enrol(player.Id()).rejoin_at = endsAt;  // for an attack that never reports its end
  // Enrol has made the caller a raider by now, so this also puts the raid on the caller's own
  // list.
  board.Save(raid);

  const RaidKind& kind = board.Kind(raid.raid_id);
  return {{start, {{kind.level, raid.hp, kind.hp, kAttackSeconds}}}};
}
REGISTER_CLOUD_FUNCTION(BackendFunction::RAID_BATTLE_START, StartRaid);

std::vector<rows::RaidTime> TellTimeLeft(Context& context, const parameters::BattleToken& params) {
  const BattleLog log(context);
  const Battle battle = log.Find(params.battle_token, BATTLE_TYPE_RAID);
  log.RequirePlaying(battle);
  const RaidAttack attack = RaidBoard(context).Find(battle.raid_uuid).attack;
  const int seconds = SecondsUntil(context, attack.ends_at);
  // The token differs once another attack has taken the boss or LandAttack has cleared this one.
  if (attack.battle_token != battle.token || seconds == 0) Refuse(EXPIRED_RAID_JOIN_TIME);
  // The stored end includes the loading seconds, so early on more time is left than an attack
  // lasts. The cap keeps that surplus from the client.
  return {{std::min(seconds, kAttackSeconds)}};
}
REGISTER_CLOUD_FUNCTION(BackendFunction::RAID_CHECK_TIME, TellTimeLeft);

// To everybody who did damage, by rank.
void SendPrizes(const Context& context, const Raid& raid, const RaidKind& kind) {
  const GiftLabel label = {MessageText(context, MSG_RAID_REWARD), GIFT::GIFT_FROM_RAID_BATTLE};
  std::size_t place = 0;
  for (const Raider& raider : raid.Ranking()) {
    const std::optional<Player> player = context.FindPlayer(raider.player_id);
    if (!player || raider.score == 0) continue;
    // The place moves on only when a prize is sent, so a skipped raider uses up no rank. Past the
    // end of the list the last prize repeats: with three prizes, the fifth raider paid gets the
    // third one.
    SendGift(context, *player, kind.prizes.at(std::min(place++, kind.prizes.size() - 1)), label);
  }
}

// Damage counts even when the attack's time is up and the next raider is already in. Gives the
// damage that the boss could still take.
int LandAttack(const Context& context, Raid& raid, const Battle& battle, int score) {
  // With 300 hit points left and a cap above that, a score of 500 counts as 300 and one of -5 as
  // 0. So the hit points never fall below 0, which Status and the prize check compare with
  // exactly.
  const int damage = std::clamp(score, 0, std::min(raid.hp, MAX_RAID_SCORE));
  raid.hp -= damage;
  // Frees the boss at once, but only if this battle still holds it. A later raider's hold stays.
  if (raid.attack.battle_token == battle.token) raid.attack = RaidAttack();

  Raider& raider = raid.Enrol(context.Caller().Id());
  raider.score += damage;
  // Replaces the wait that StartRaid set to the full length of the attack.
  raider.rejoin_at = context.Now().AddSeconds(kRejoinSeconds);
  return damage;
}

rows::RaidBattleEnd SettleAttack(const Context& context, const Battle& battle, int score,
                                 Settlement& settlement) {
  const RaidBoard board(context);
  Raid raid = board.Find(battle.raid_uuid);
  const RaidKind& kind = board.Kind(raid.raid_id);
  const int damage = LandAttack(context, raid, battle, score);
  board.Save(raid);
  // Only the blow that takes the last hit points sends the prizes. A battle that ends after the
  // boss is dead does 0 damage, so they cannot go out twice.
  if (damage > 0 && raid.hp == 0) SendPrizes(context, raid, kind);

  // A win stands only when the boss is dead, whoever killed it. This has to come before PayOut,
  // since the pay is worked out from the result.
  if (settlement.IsWin() && raid.hp > 0) settlement.CountAsLoss();
  settlement.PayOut(PayFor(kind, settlement.Result()));
  return {settlement.Rows(), raid.hp, raid.Status(context.Now()), damage};
}

json::Value EndRaid(Context& context, const parameters::RaidBattleEnd& params) {
  return EndBattle(context, BATTLE_TYPE_RAID, EndOf(params),
                   [&](const Battle& battle, Settlement& settlement) {
                     return AsSent(SettleAttack(context, battle, params.score, settlement));
                   });
}
REGISTER_CLOUD_FUNCTION(BackendFunction::RAID_BATTLE_END, EndRaid);

}  // namespace
}  // namespace server
