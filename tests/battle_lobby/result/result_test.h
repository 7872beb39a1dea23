// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle/flow/battle_data_controller.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/asset_bundle_manager.h"
#include "network/records/battle_records.h"
#include "platform/engine/resources.h"
#include "rules/content/stage_function.h"
#include "support/player_test.h"

// A player who has just won the first stage on the server. A test changes `result_` as it needs and
// then opens the result screen.
class ResultTest : public PlayerTest {
 protected:
  using Reward = NetworkCommClass::Reward;

  ResultTest() {
    for (const auto& [uniqueId, unit] : user_.GetAllUnitList()) StorePictures(unit->UnitId);
    WinFirstStage();
  }

  static void StorePictures(int unitId) {
    for (const char* kind : {"UnitPhotos/up", "UnitBody/ub"}) {
      const std::string path = fmt::format("{}{}", kind, unitId);
      AssetBundleManager::SaveTexture(*Resources().LoadPicture("AB/Texture/" + path), path, ".png");
    }
  }

  void Open(Define::BattleType type = Define::BattleType::STAGE) {
    shared_.currentBattleType = type;
    shared_.battleResultData = result_;
    BattleDataController::Instance().CreateBattleSettingData(type)->SetRaidBoss(0, 1, kBossHp,
                                                                                kBossHp, 0);
    SceneManager::Instance().LoadScene(Define::SceneIndex::BATTLE_RESULT_SCENE, false);
    Play("until scene BattleResult");
    RunFrames(2);
  }

  // Opens the screen and taps it once it may be left.
  void OpenAndTap(Define::BattleType type = Define::BattleType::STAGE) {
    Open(type);
    Play("wait 3\ntap TapOn");
  }

  // Runs until the scene is asked for. It is not entered, as the fixture has downloaded nothing.
  [[nodiscard]] bool LeavesFor(Define::SceneIndex scene) {
    return RunUntil([&] { return SceneManager::Instance().GetCurrentSceneIndex() == scene; });
  }
  [[nodiscard]] bool GoesHome() { return LeavesFor(Define::SceneIndex::LOBBY_SCENE); }

  static constexpr int kBossHp = 8000;

  UserInfoManager& user_ = UserInfoManager::Instance();
  GlobalSceneDataManager& shared_ = GlobalSceneDataManager::Instance();
  NetworkCommClass::BattleResult result_;

 private:
  // Leaves out the level-up and whatever depends on chance.
  void WinFirstStage() {
    APIStageBattleStartReq start;
    start.stage_id = shared_.selectStage = result_.stage_id = 1;
    start.difficulty = result_.difficulty = 1;
    start.player_team = user_.GetMyTeam()->teamId;
    const auto opened = Ask<APIStageBattleStartRes>(APICommand::STAGE_BATTLE_START,
                                                    StageFunction::stage_battle_start, start);

    APIStageBattleEndReq end;
    end.battle_token = opened.field.at(0).battle_log.at(0).battle_token;
    end.battle_result = result_.battle_result = 1;
    const auto won = Ask<APIStageBattleEndRes>(APICommand::STAGE_BATTLE_END,
                                               StageFunction::stage_battle_end, end)
                         .field.at(0);
    result_.player = won.player.at(0);
    result_.unit = won.unit;
    result_.reward = won.reward;
  }
};
