// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/sides/enemy_controller.h"

#include "battle/effects/unit_sound_player.h"
#include "battle/flow/battle_data_controller.h"
#include "battle/flow/game_manager.h"
#include "battle/units/unit.h"
#include "framework/catalogue/skill_masters.h"

namespace {

// Runs the opponent's side of a friend battle from the stored friend data. The resource is created
// on awake, InitController hands team, status and units to the shared set-up, and a second later
// the AI starts making the moves.
constexpr float kSecondsBeforeFirstMove = 1;

}  // namespace

void EnemyController::OnAwake() {
  const UserStatusForBattle& status =
      BattleDataController::Instance().GetFriendBattleUserstatusForBattle();
  sigenManager_ = Owner().Add<SigenManager>();
  // No team is passed yet; SetUpSide initialises the store again with the team and the same
  // numbers.
  sigenManager_->InitSigenManager(nullptr, status.sigen_speed, status.sigen_min, status.sigen_max);
}

void EnemyController::InitController() {
  const BattleDataController& battle = BattleDataController::Instance();
  SetUpSide(GameManager::Instance().GetEnemyUnitManager(),
            battle.GetFriendBattleUserstatusForBattle(), battle.GetFriendBattleUnitData(),
            battle.GetFriendBattleLeaderSlotIndex());
  CallAfter(kSecondsBeforeFirstMove, "InvokeAIStart", [this] { InvokeAIStart(); });
}

void EnemyController::OnSpawned(Unit& unit) {
  unit.unitController_->SetDirection(-1);
}

void EnemyController::ActiveLeaderSkill() {
  // Without a leader skill FireLeaderSkill gives null, and no sound is played.
  if (const LeaderSkillInfo* skill = FireLeaderSkill(CinematicController::Side::RIGHT)) {
    UnitSoundPlayer::LeaderSkillPlay(static_cast<int>(skill->type_));
  }
}
