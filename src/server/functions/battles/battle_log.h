// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "network/models/stage_models.h"
#include "server/functions/context.h"

namespace server {

// What the server remembers of a battle from its start on.
struct Battle {
  std::string type;  // one of TemplateText's battle kinds
  int stage_id = 0;  // or the step of an event
  int difficulty = 0;
  int event_id = 0;
  std::string raid_uuid;
  int team_id = 0;
  std::string token;
  std::string end_answer;  // JSON, kept for an end that is sent again
};
BOOST_DESCRIBE_STRUCT(Battle, (),
                      (type, stage_id, difficulty, event_id, raid_uuid, team_id, token, end_answer))

// The caller's latest battles. Each has a row in the user data "stage_battle_log", where the client
// can mark it as cut off, and a Battle that only the server sees.
class BattleLog {
 public:
  explicit BattleLog(const Context& context);

  // Gives the battle its token, and forgets the oldest battle when the log is full.
  Battle Open(Battle battle) const;
  // Refuses a token that is unknown or belongs to another type of battle.
  Battle Find(std::string_view token, std::string_view type) const;

  void RequirePlaying(const Battle& battle) const;
  void CountContinue(const Battle& battle) const;
  void Close(const Battle& battle, std::string_view status,
             const std::vector<int>& usedItems) const;

 private:
  void EditRow(const Battle& battle, const std::function<void(rows::LoggedBattle&)>& edit) const;
  void Keep(const Battle& battle) const;
  void ForgetOldBattles() const;

  const Context& context_;
  Player player_;
  Collection<Battle> battles_;
};

}  // namespace server
