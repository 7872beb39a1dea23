// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "battle_lobby/helpers/select_helper_team.h"
#include "battle_lobby/start/battle_start_chain.h"
#include "platform/engine/singleton.h"

class BattleStartButton;
class HelperScrollPanel;
class LevelGroupController;
class StageInfoPanel;
class UICenterOnChild;
class UILabel;
class UITexture;
namespace rows {
struct StageOutcome;
}

// The screen before a stage, a raid or an event step, where the player picks the difficulty, a
// helper and a team, and then starts the battle or spends clear tickets on it.
class BattleLobbySceneManager : public Singleton<BattleLobbySceneManager>,
                                public IBattleLobbySelectHelperTeam {
 public:
  void SetHelperPlayerId(const std::string& playerId, PicturePtr profileTexture) override;
  void SetEmptyHelper() override { SetHelperPlayerId("", nullptr); }
  int GetSelectHelpItemPrice() const override;

  const std::string& GetFriendTeamPlayerId() const { return selectFriendId; }
  const PicturePtr& GetFriendTeamPlayerTexture() const { return selectFriendTexture; }
  const std::vector<int>& GetEquipSkillItem() const { return selectBattleHelpItemList_; }
  void DecreaseSelectHelpItem();
  void UnSelectedHelpItem();

  void BackgroundChangeByDifficult(int difficult);
  void RequestStageReward();
  Task RequestEventStageReward();

  void OnBackButton() { Leave(false); }
  void OnDirectHomeButton() { Leave(true); }
  void OnStageInfoHardClick();
  void OnStageInfoVeryHardClick();

  bool IsStageGameAble() const;
  // A free battle has been paid for by a video.
  void StartGame(bool freeBattle);

  void OnClearTicketButton();

  void Bind(Binder& bind) override;

  Define::BattleDifficulty difficultyStage = Define::BattleDifficulty::NORMAL;

 private:
  void OnAwake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowLayout();
  void SetBackground(const std::string& name);
  // False, after telling the player, when the chosen team row has no units.
  bool EquipShownTeam();
  void Leave(bool directHome);

  void OnStartAccepted();
  void OnStartStopped(BattleStartChain::Stop reason);
  void FreeStartButtons();
  void InvokeBattleLoadingScene();

  void OnCleakTicketDialog(const std::string& buttonId);
  Task RequestClearTicekt();
  void ResponsClearStageBattle(const rows::StageOutcome& outcome);

  Ref<HelperScrollPanel> helperPanel;
  Ref<StageInfoPanel> stageInfoPanel;
  Ref<LevelGroupController> levelGroupController;
  Ref<BattleStartButton> battleStartButton;
  Ref<BattleStartButton> raidBattleStartButton;
  Ref<SceneObject> backButton;
  Ref<SceneObject> clearTicketButton;
  Ref<SceneObject> RaidButton;
  Ref<SceneObject> EventButton;
  Ref<SceneObject> BoosterButton;
  std::vector<Ref<SceneObject>> stageObjectList;
  std::vector<Ref<SceneObject>> raidObjectList;
  std::vector<Ref<SceneObject>> eventStageObjectList;
  Ref<UILabel> stageLabel;
  Ref<SceneObject> gridItems;
  Ref<UITexture> bgTexture;
  Ref<UICenterOnChild> teamCenterGrid;

  Ref<BattleStartChain> startChain_;
  std::string selectFriendId;  // empty for no helper
  PicturePtr selectFriendTexture;
  std::vector<int> selectBattleHelpItemList_;
};
