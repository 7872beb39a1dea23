// SPDX-License-Identifier: GPL-3.0-or-later
// Battles against the current team of a friend or a follower.

#include "network/records/api_command.h"
#include "network/records/arena_records.h"
#include "network/shared/template_text.h"
#include "server/functions/battles/battle_start.h"
#include "server/functions/battles/bonuses.h"
#include "server/functions/battles/rematch.h"
#include "server/functions/battles/settlement.h"
#include "server/functions/common/gift_box.h"
#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"
#include "server/functions/registry.h"
#include "server/functions/social/people.h"

namespace server {
namespace {

using namespace TemplateText;

constexpr int kRematchDays = 1;
// The lobby counts the wait down by itself, and may be done a moment early.
constexpr int kRematchLeewaySeconds = 60;
constexpr char kWinMessage[] = "PVP_REWARD";

std::vector<rows::BattleJson> TellArena(Context& context, const APIPvpJsonReq& request) {
  const auto& battles = ServerRows<FriendBattle>(context);
  return {{Known(FindRow(battles, &FriendBattle::id, request.pvp_id)).battle_json}};
}
REGISTER_OLD_ROAD_COMMAND(APICommand::PVP_BATTLE_JSON, TellArena);

// A wait reset in the tags, which the client writes, would let the same win pay again at once.
// So the server keeps its own, and writes the tags for the lobby, which counts the wait down.
void Challenge(const Context& context, const std::string& opponentId) {
  if (!IsAcquainted(context, opponentId)) Refuse(FAILED_FIND_FRIEND);
  if (RematchSecondsLeft(context, opponentId) > kRematchLeewaySeconds) Refuse(PERMISSION_DENIED);
  const DateTime next = context.Now().AddDays(kRematchDays);
  context.CallerRematches().Close(opponentId, next);
  FriendTags tags = TagsFor(context, opponentId);
  tags.pvp_expiry_at = next.ToString();
  SetTagsFor(context, opponentId, tags);
}

void DescribeOpponent(const Context& context, const std::string& id, rows::PvpBattleStart& start) {
  std::optional<rows::BattleUpgrades>& upgrades = start.upgrade_info.front().enemy;
  if (const BuiltInPlayer* builtIn = FindBuiltIn(context, id)) {
    upgrades = UpgradesAtLevel(context, builtIn->upgrade_level);
    return;
  }
  const std::optional<Player> opponent = context.FindPlayer(id);
  if (!opponent) Refuse(FAILED_FIND_FRIEND);
  ReadOther(context, *opponent, FAILED_FIND_FRIEND, [&] {
    upgrades = UpgradesOf(context, *opponent);
    for (const int piece : TreasurePieces(*opponent)) start.enemy_treasure_info.push_back({piece});
  });
}

std::vector<rows::PvpBattleStart> StartFriendBattle(Context& context,
                                                    const APIPvpBattleStartReq& request) {
  if (RegisteredCaller(context).Int(UserKey::kLevel) < CommonValues(context).min_pvp_level)
    Refuse(LIMIT_PVP_LEVEL);
  Challenge(context, request.target_id);
  const Battle battle = {.type = BATTLE_TYPE_PVP, .team_id = request.player_team};
  const rows::BattleStart own = StartBattle(context, battle, request.select_friend_id);

  rows::PvpBattleStart start = {own.player, own.battle_log, {{.player = own.upgrade_info.front()}}};
  DescribeOpponent(context, request.target_id, start);
  return {start};
}
REGISTER_OLD_ROAD_COMMAND(APICommand::PVP_BATTLE_START, StartFriendBattle);

// The client takes only the player's coins, experience and stamina from the answer. So stones go
// to the gift box, and the units, whose growth it would not learn of, gain nothing.
json::Value EndFriendBattle(Context& context, const APIPvpBattleEndReq& request) {
  return EndBattle(context, BATTLE_TYPE_PVP, EndOf(request),
                   [&](const Battle&, Settlement& settlement) {
                     Pay pay = PayFor(ServerRows<FriendBattle>(context).at(0), settlement.Result());
                     pay.unitExp = 0;
                     settlement.SendStonesAsGifts();
                     settlement.PayOut(pay);
                     if (settlement.IsWin()) {
                       const Prize prize = {PVP::CLEAR_REWARD_TYPE, PVP::CLEAR_REWARD_ID,
                                            PVP::CLEAR_REWARD_COUNT};
                       SendGift(context, context.Caller(), prize,
                                {MessageText(context, kWinMessage), GIFT::GIFT_FROM_PVP_BATTLE});
                     }
                     return AsSent(settlement.Rows());
                   });
}
REGISTER_OLD_ROAD_COMMAND(APICommand::PVP_BATTLE_END, EndFriendBattle);

}  // namespace
}  // namespace server
