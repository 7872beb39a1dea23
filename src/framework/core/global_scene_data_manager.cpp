// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/global_scene_data_manager.h"

#include "network/shared/scene_index.h"
#include "platform/engine/binder.h"

namespace {

// Carries choices and results from scene to scene and keeps a stack of the levels loaded.
// OnSceneLoaded pushes a level, while SceneMove and GetPreviousSceneLevel pop before a load, so
// that the push to come does not double an entry. Apart from that, a task lowers the maintenance
// flag and raises it again after this many seconds.
constexpr float kMaintenanceCheckInterval = 90;

}  // namespace

void GlobalSceneDataManager::OnAwake() {
  Owner().KeepAcrossScenes();
}

void GlobalSceneDataManager::OnSceneLoaded(int level) {
  previousSceneLevelStack.push_back(level);
}

void GlobalSceneDataManager::SceneMove(int level) {
  auto& history = previousSceneLevelStack;
  // Only the top entry is compared, so the same level deeper in the history stays. With 3, 5 a
  // move to 5 leaves 3, and a move to 3 changes nothing.
  if (!history.empty() && history.back() == level) history.pop_back();
}

// With the history 3, 5, 8 it drops 8 and returns 5, which stays on top until SceneMove takes it
// off for the coming load. With one entry or none the answer is the lobby.
int GlobalSceneDataManager::GetPreviousSceneLevel() {
  auto& history = previousSceneLevelStack;
  if (!history.empty()) history.pop_back();
  return history.empty() ? static_cast<int>(Define::SceneIndex::LOBBY_SCENE) : history.back();
}

void GlobalSceneDataManager::ClearBattleData() {
  selectHelperInfo.reset();
  raidInfoData.reset();
  currentBattleType = Define::BattleType::STAGE;
}

void GlobalSceneDataManager::Reset() {
  ClearBattleData();
  selectStage = 0;
  selectDifficulty = 0;
  selectEventId_ = 0;
  selectEventStep_ = 0;
  playingSide = PlayingSide::LEFT;
  battleResultData.reset();
  statePreviousStage = StatePreviousStage::completeLastStage;
  myOldCurrentStageId = 0;
  raidBossAppearance = false;
  combineMainUnitData.reset();
  gashapongUnitList.clear();
  bGashapongRare = false;
  prefactureName.clear();
  previousSceneLevelStack.clear();
  bLogout_ = false;
  isReachLobby = false;
}

void GlobalSceneDataManager::ResetMaintenanceCheck() {
  StartTask(SuspendMaintenanceCheck());
}

Task GlobalSceneDataManager::SuspendMaintenanceCheck() {
  bCheckMaintenance_ = false;
  co_await WaitRealSeconds(kMaintenanceCheckInterval);
  bCheckMaintenance_ = true;
}

REGISTER_COMPONENT(GlobalSceneDataManager);
