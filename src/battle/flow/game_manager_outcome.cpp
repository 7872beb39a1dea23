// SPDX-License-Identifier: GPL-3.0-or-later
// From a fallen tower to the result view, and from there back into the battle or out of it.

#include "battle/flow/battle_data_controller.h"
#include "battle/flow/game_manager.h"
#include "battle/sides/player_controller.h"
#include "battle/stage/camera_controller.h"
#include "battle/units/unit_manager.h"
#include "battle/waves/enemies_spawn_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/core/time_scale_controller.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/sound_manager.h"
#include "platform/ui/tap_area.h"

void GameManager::NotifyTowerDestroy(Ref<UnitManager> loseTeam) {
  // Done before the early return, so the battle speed is released even when this fall no longer
  // decides anything.
  TimeScaleController::RestoreTimeScale(TimeScaleController::kBattleSpeed);
  if (hasOutcome_ || bStageLevelDesingMode) return;
  EnableArrows(false);
  if (loseTeam == playerUnitManager_) {
    GameOver();
  } else {
    GameClear();
  }
}

// Reached from a fallen player tower and also from Update when a raid runs out of time. The halt
// on spawning lasts until ContinueGame lifts it.
void GameManager::GameOver() {
  Conclude(StatePreviousStage::lost);
  CameraController::OfScene().FocusTowerLeft(WhileAlive(&GameManager::OnFocusCameraComplete));
  EnemiesSpawnManager::Instance().stopSpawningUnits = true;
}

void GameManager::GameClear() {
  // Winning the stage the player has currently reached counts as completeLastStage: stage 12
  // chosen with 12 as current. Replaying stage 5 then gives plain complete.
  const bool isFurthest =
      GlobalSceneDataManager::Instance().selectStage == UserInfoManager::Instance().CurrentStage;
  Conclude(isFurthest ? StatePreviousStage::completeLastStage : StatePreviousStage::complete);
  CameraController::OfScene().FocusTowerRight(WhileAlive(&GameManager::OnFocusCameraComplete));
}

// Clearing bGameStart shuts out Pause, and hasOutcome_ shuts out a second outcome. The state has
// to be stored before the camera moves, because OnFocusCameraComplete reads it to tell a win from
// a loss.
void GameManager::Conclude(StatePreviousStage outcome) {
  bGameStart = false;
  hasOutcome_ = true;
  GlobalSceneDataManager::Instance().statePreviousStage = outcome;
  BattleDataController::Instance().BattleLogEnd();
  PlayerController::Instance().GetSigenManager()->Stop();
}

void GameManager::EnableArrows(bool enabled) {
  arrowLeft->Get<TapArea>()->SetEnabled(enabled);
  arrowRight->Get<TapArea>()->SetEnabled(enabled);
}

void GameManager::OnFocusCameraComplete() {
  SoundManager::Instance().StopEffectLoopAll();
  const GlobalSceneDataManager& global = GlobalSceneDataManager::Instance();
  // The player may have left while the camera was still moving, and then no result view may open.
  if (bExitingGame || global.statePreviousStage == StatePreviousStage::nothing) return;

  const bool won = global.statePreviousStage != StatePreviousStage::lost;
  if (!won && global.currentBattleType == Define::BattleType::STAGE) {
    // A lost stage battle stands still behind the result view. ContinueGame releases this key, and
    // so does leaving the battle.
    TimeScaleController::AddTimeScale(TimeScaleController::kBattleLose, 0);
  }
  resultAnimation_->ShowPanel(won, WhileAlive(&GameManager::ResultAnimationCallback));
  SoundManager::Instance().PlayEffect(won ? SoundManager::VICTORY : SoundManager::LOSE);
}

// A win or a surrender goes to the server. The paid continue first has to pass its offer, while
// the video continue resumes the battle directly.
void GameManager::ResultAnimationCallback(ResultAnimation::Event result) {
  if (bExitingGame || resultSent_) return;
  switch (result) {
    case ResultAnimation::Event::COMPLETE_WIN_ANIMATION:
      return SendBattleResult(Define::BattleResult::WIN);
    case ResultAnimation::Event::GIVEUP_GAME:
      return SendBattleResult(Define::BattleResult::LOSE);
    case ResultAnimation::Event::CONTINUE_GAME:
      return OfferPaidContinue();
    case ResultAnimation::Event::CONTINUE_GAME_VIDEO:
      return ContinueGame();
  }
}

// Undoes what Conclude and GameOver did: the flags, the closed log, the arrows, the stopped
// resource and the halted spawning. The player's tower returns with full hit points, as it would
// otherwise still count as fallen.
void GameManager::ContinueGame() {
  bGameStart = true;
  hasOutcome_ = false;
  BattleDataController::Instance().GetCurrentBattleLog()->BattleLogResume();
  EnableArrows(true);

  PlayerController& player = PlayerController::Instance();
  player.UseItemSkill(Define::SkillItemIndex::INVINCIBLE, false, false);
  player.UseItemSkill(Define::SkillItemIndex::TORNADO, false, true);
  Unit& tower = *playerUnitManager_->GetTowerUnit();
  tower.SetHp(tower.GetMaxHp(), 0);

  // Cancel before starting, or the new warnings would be cancelled too. The phases count afresh,
  // so the first comes 60 seconds after the continue.
  CancelTimedCalls();
  StartTimerHurryUp();
  playerUnitManager_->SetPenaltyHpReduce(0);
  enemyUnitManager_->SetPenaltyHpReduce(0);
  player.GetSigenManager()->Resume();
  EnemiesSpawnManager::Instance().stopSpawningUnits = false;
  ++continueCount;
  TimeScaleController::RestoreTimeScale(TimeScaleController::kBattleLose);
}

void GameManager::Exit(bool bServerSend) {
  // The exchange runs first, so the exit is noted even if a result has already been sent, and late
  // callbacks still see it.
  if (std::exchange(bExitingGame, true) || resultSent_) return;
  Conclude(StatePreviousStage::lost);
  SoundManager::Instance().StopEffectLoopAll();
  // The exit may come from the pause panel with time at scale 0, which must not carry over into
  // what follows.
  ReleaseTimeScales();
  if (bServerSend) {
    SendBattleResult(Define::BattleResult::RETIRE);
  } else {
    SceneManager::Instance().LoadScene(Define::SceneIndex::LOBBY_SCENE, false);
  }
}

// Time scales are held by TimeScaleController and not by this component, so they would outlast a
// scene that is torn down without Exit.
void GameManager::OnDestroy() {
  ReleaseTimeScales();
}

void GameManager::ReleaseTimeScales() {
  using Scale = TimeScaleController;
  // Add a key here when the battle starts using a new one, or its scale can remain after the
  // battle.
  for (const char* key : {Scale::kBattlePause, Scale::kBattleSpeed, Scale::kBattleLose,
                          Scale::kCinematic, Scale::kWaitForRequest}) {
    Scale::RestoreTimeScale(key);
  }
}
