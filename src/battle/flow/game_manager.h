// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "battle/flow/result_animation.h"
#include "framework/core/global_scene_data_manager.h"
#include "network/shared/define_enums.h"
#include "platform/engine/asset.h"
#include "platform/engine/singleton.h"
#include "platform/time/date_time.h"

// Boost.Describe only lists the names of an enum that is already declared, so a new enumerator has
// to be added here as well.
BOOST_DESCRIBE_ENUM(PlayingSide, LEFT, RIGHT)

class UILabel;
class BattlePauseDlg;
class UIProgressBar;
class Unit;
class UnitManager;
struct Answer;
struct EnemiesSpawnInfo;

// Runs one battle: sets it up, keeps its clocks, turns a fallen tower into the outcome, and handles
// pause, continue and the report to the server.
class GameManager : public Singleton<GameManager> {
 public:
  // Start calls this itself unless bStageLevelDesingMode is set. The data controller must have its
  // battle by then.
  void GameStart();
  void Reset();

  // True from the end of the setup until an outcome, and again after a continue. It stays true
  // while the pause panel is open.
  bool IsGamePlaying() const { return bGameStart; }
  // Unlike IsGamePlaying, this stays true after an outcome.
  bool IsGameLoadingCompelte() const { return bGameLoadingComplete; }
  // From the first outcome until a continue. Meanwhile nothing can end the battle again.
  bool HasOutcome() const { return hasOutcome_; }
  int GetContinueCount() const { return continueCount; }
  Ref<UnitManager> GetPlayerUnitManager() const { return playerUnitManager_; }
  Ref<UnitManager> GetEnemyUnitManager() const { return enemyUnitManager_; }
  Ref<UnitManager> GetAnotherUnitManager(Ref<UnitManager> myTeamManager) const;
  Ref<UIProgressBar> GetRaidBossHpBar() const { return raidBossHpBar; }

  // Takes the side whose tower fell. Once there is an outcome, a second fallen tower changes
  // nothing, so the first one decides.
  void NotifyTowerDestroy(Ref<UnitManager> loseTeam);
  void ContinueGame();
  void Pause();
  // With true the battle is reported as retired; with false the lobby is loaded at once and no
  // result is sent. Calls after the first do nothing.
  void Exit(bool bServerSend);

  void StopTimerHurryUp();
  void DeleteHurryUp();

  static int GetIdTowerPrefab(int typeTower);
  static EnemiesSpawnInfo CreateFriendBattleEnemiesSpawnInfo();
  // The scene of the level-design tool, which has no lobby before it.
  static bool IsLevelDesignScene();

  void Bind(Binder& bind) override;

 private:
  // Distance from the stage's side edge to a tower, measured from the left for the player and from
  // the right for the enemy.
  static constexpr float TOWER_START_POS_X_GAP = 2.5f;
  static constexpr float TOWER_START_POS_Y_GAP = -2.5f;

  void Start() override;
  void Update() override;
  void OnAppPause(bool paused) override;
  void OnDestroy() override;

  void GameSetting();
  void PlacePlayerTower();
  void PlaceEnemyTower(const EnemiesSpawnInfo& stage);
  void StartMode();
  void HideEnemyTower();
  void ResetMissiles();

  void GameOver();
  void GameClear();
  // The steps shared by a win, a loss and an exit. The callers add the camera move or the report.
  void Conclude(StatePreviousStage outcome);
  void OnFocusCameraComplete();
  void ResultAnimationCallback(ResultAnimation::Event result);
  void EnableArrows(bool enabled);
  static void ReleaseTimeScales();

  void StartTimerHurryUp();
  void HurryUp(int phase);

  void StartRaid();
  // Falls below zero once the time is up, so compare with <= 0 rather than == 0.
  int RaidSecondsLeft() const;
  void ShowRaidTime();
  void PauseDlgCallback(const std::string& buttonId);
  void RequestCheckRaidTime();
  // None when the check has failed.
  void ResonseCheckRaidTime(std::optional<int> serverSecondsLeft);
  void ShowRaidTimeOver();
  void OnReturnLobby(const std::string& name);

  void SendBattleResult(Define::BattleResult result);
  void SendEndRequest();
  Task OfferToResendEnd();
  template <class Request>
  Request EndRequest() const;
  int EndlessScore() const;
  void ResponseStageBattleEnd(const Answer& answer);
  void ResponseRaidBattleEnd(const Answer& answer);
  void ResponseEventStageBattleEnd(const Answer& answer);
  void ResponseInfinityBattleEnd(const Answer& answer);
  void ResponsePvpBattleEnd(const Answer& answer);
  void CountMissions(bool cleared) const;
  void OfferPaidContinue();
  void SendContinue();
  void ResponseContinue(const Answer& answer);
  void CallbackSealPanel(const std::string& buttonId);

  TemplatePtr hurryUpPrefab;
  // The warning now in flight. Each phase removes the one before it.
  Ref<SceneObject> hurryUpGameObject;
  Ref<UnitManager> playerUnitManager_;
  Ref<UnitManager> enemyUnitManager_;
  // Set from the scene. Start then leaves GameStart to someone else, and a fallen tower brings no
  // outcome.
  bool bStageLevelDesingMode = false;
  Ref<ResultAnimation> resultAnimation_;
  PlayingSide playingSide = PlayingSide::LEFT;
  Ref<UILabel> limitTimeLabel_;
  bool bGameStart = false;
  bool bGameLoadingComplete = false;
  bool hasOutcome_ = false;
  // While set, Exit and the result view's choices do nothing more, which keeps a battle from being
  // reported twice.
  bool resultSent_ = false;
  Define::BattleResult battleResult_ = Define::BattleResult::LOSE;
  int limitTimeRemain_ = 60;  // raid seconds left at raidTimeStamp
  DateTime raidTimeStamp;
  Ref<BattlePauseDlg> pauseDlg_;
  float playTime_ = 0;
  int continueCount = 0;
  Ref<UIProgressBar> raidBossHpBar;
  // Keeps a second time-over dialog from being stacked on the first.
  bool bShowRaidTimOverDialog = false;
  // Set by the first Exit. Camera, result view and raid answers that arrive later check it and
  // stop.
  bool bExitingGame = false;
  Ref<SceneObject> arrowLeft;
  Ref<SceneObject> arrowRight;
};
