// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/models/news_models.h"
#include "network/records/battle_result.h"
#include "network/records/raid_records.h"
#include "network/shared/define.h"
#include "platform/engine/singleton.h"

class PlayerUnitData;
class HelperInfo;

enum class PlayingSide { LEFT, RIGHT };
enum class StatePreviousStage { completeLastStage, complete, lost, nothing };

// What one screen leaves for the next, and the history of scenes that the back buttons follow.
class GlobalSceneDataManager : public Singleton<GlobalSceneDataManager> {
 public:
  void OnSceneLoaded(int level);
  // Takes the level off the history if it is on top, since loading it will put it back.
  void SceneMove(int level);
  // Leaves the current scene's entry behind.
  int GetPreviousSceneLevel();

  void ClearBattleData();
  // For a new start from the title.
  void Reset();
  // Suspends the maintenance check for a while.
  void ResetMaintenanceCheck();

  // The next battle.
  int selectStage = 0;
  int selectDifficulty = 1;
  // The treasure screen's page and difficulty tab whose さがす led to the battle lobby, to which
  // the way back returns, and whose difficulty the lobby keeps.
  struct TreasurePlace {
    int page = 0;
    int tab = 0;
  };
  std::optional<TreasurePlace> treasureSearch;
  Define::BattleType currentBattleType = Define::BattleType::STAGE;
  int selectEventId_ = 0;
  int selectEventStep_ = 0;
  std::shared_ptr<HelperInfo> selectHelperInfo;
  std::optional<APIRaidAllRes::Field> raidInfoData;
  PlayingSide playingSide = PlayingSide::LEFT;

  // The last battle.
  std::optional<NetworkCommClass::BattleResult> battleResultData;
  std::optional<APIRaidBattleEndRes::Field> raidBattleResultData;
  StatePreviousStage statePreviousStage = StatePreviousStage::nothing;
  int myOldCurrentStageId = 0;
  bool raidBossAppearance = false;

  // Units.
  std::shared_ptr<PlayerUnitData> combineMainUnitData;
  std::vector<std::shared_ptr<PlayerUnitData>> gashapongUnitList;
  bool bGashapongRare = false;

  // The home lobby.
  std::string prefactureName;
  bool bRequestFriendInLobby = false;
  bool bRequestGiftInLobby = false;
  bool bOpenEventStage = false;
  std::vector<std::string> notificationEventMsgList;
  NewsInfo newsNotifyList_;

  // The run.
  std::vector<int> previousSceneLevelStack;
  bool bLogout_ = false;
  bool bCheckMaintenance_ = true;
  bool isReachLobby = false;   // turns on the day-change check
  bool bCloseVersion = false;  // this version is closed, so nothing is sent

 private:
  void OnAwake() override;
  Task SuspendMaintenanceCheck();
};
