// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/functions/battles/battle_log.h"

#include "network/shared/template_text.h"
#include "server/functions/common/player_data.h"
#include "server/functions/registry.h"

namespace server {
namespace {

using namespace TemplateText;

// Keeps a battle in two places: a Battle under the player and token in shared storage, and a row
// with its status in the player's own log. Open writes both and issues the token that the later
// steps need. Find reads the shared copy, while RequirePlaying, CountContinue and Close go by the
// row and refuse unless it is still marked as playing.
constexpr std::size_t kLoggedBattles = 20;
constexpr int kTokenLength = 32;

// The row returned lives inside `log`, so a change lasts only if the caller stores that log, as
// EditRow does.
rows::LoggedBattle& PlayingRow(PlayerStageBattleLog& log, const Battle& battle) {
  rows::LoggedBattle* row = FindRow(log.field, &rows::LoggedBattle::battle_token, battle.token);
  if (!row || row->battle_status != BATTLE_STATUS_PLAYING) Refuse(NO_BATTLE_STATUS_PLAYING);
  return *row;
}

}  // namespace

BattleLog::BattleLog(const Context& context)
    : context_(context),
      player_(RegisteredCaller(context)),
      battles_(context.Shared<Battle>("battles")) {}

Battle BattleLog::Open(Battle battle) const {
  battle.token = context_.Random().Identifier(kTokenLength);
  Keep(battle);

  auto log = Load<PlayerStageBattleLog>(player_);
  // New rows go at the end, so with 20 already there the loop below drops the first, the oldest.
  log.field.push_back({.battle_token = battle.token,
                       .battle_type = battle.type,
                       .battle_status = BATTLE_STATUS_PLAYING,
                       .stage_id = std::to_string(battle.stage_id),
                       .difficulty = battle.difficulty,
                       .use_item = json::Write(std::vector<int>()),
                       .player_team = std::to_string(battle.team_id)});
  while (log.field.size() > kLoggedBattles) log.field.erase(log.field.begin());
  Store(player_, log);
  ForgetOldBattles();
  return battle;
}

Battle BattleLog::Find(std::string_view token, std::string_view type) const {
  const std::optional<Battle> battle = battles_.Find(KeyOf(player_, token));
  // A token of another type of battle is refused just like an unknown one.
  if (!battle || battle->type != type) Refuse(WRONG_PARAMETER);
  return *battle;
}

void BattleLog::RequirePlaying(const Battle& battle) const {
  auto log = Load<PlayerStageBattleLog>(player_);
  PlayingRow(log, battle);
}

void BattleLog::CountContinue(const Battle& battle) const {
  EditRow(battle, [](rows::LoggedBattle& row) { ++row.continue_count; });
}

void BattleLog::Close(const Battle& battle, std::string_view status,
                      const std::vector<int>& usedItems) const {
  // Comes before Keep, so a battle that is no longer playing is refused before its shared copy is
  // overwritten.
  EditRow(battle, [&](rows::LoggedBattle& row) {
    row.battle_status = status;
    row.use_item = json::Write(usedItems);
  });
  Keep(battle);
}

void BattleLog::EditRow(const Battle& battle,
                        const std::function<void(rows::LoggedBattle&)>& edit) const {
  auto log = Load<PlayerStageBattleLog>(player_);
  edit(PlayingRow(log, battle));
  Store(player_, log);
}

// By the server's own count, since the client may write its log short.
void BattleLog::ForgetOldBattles() const {
  const std::vector<Battle> kept = battles_.Owned(player_.Id());
  // Adding on the left avoids an unsigned subtraction that would wrap below 20. With 22 battles,
  // indexes 0 and 1 go; with 5, none. The newest stay only if Owned lists the oldest first.
  for (std::size_t i = 0; i + kLoggedBattles < kept.size(); ++i) {
    battles_.Remove(KeyOf(player_, kept[i].token));
  }
}

void BattleLog::Keep(const Battle& battle) const {
  battles_.Put(KeyOf(player_, battle.token), battle, player_.Id());
}

}  // namespace server
