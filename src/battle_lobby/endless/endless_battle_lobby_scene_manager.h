// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "battle_lobby/helpers/select_helper_team.h"
#include "platform/engine/singleton.h"

// Declares the lobby screen that takes the player through two steps and into an endless battle.
// The helper panel reports a choice through the select-helper interface, which fills the two
// select fields, and the start chain reads them later.
class EndlessBattleStartButton;
class HelperScrollPanel;

// The endless mode's lobby: first the rankings, then the choice of a helper and the start.
class EndlessBattleLobbySceneManager : public Singleton<EndlessBattleLobbySceneManager>,
                                       public IBattleLobbySelectHelperTeam {
 public:
  void SetHelperPlayerId(const std::string& playerId, PicturePtr profileTexture) override;
  // Stores the empty id that makes LoadHelperTeam skip its request.
  void SetEmptyHelper() override { SetHelperPlayerId("", nullptr); }
  int GetSelectHelpItemPrice() const override { return 0; }

  bool IsStageGameAble() const;
  void StartGame();
  void NextStepButton() { ShowFirstSet(false); }
  void OnBackButton();
  void InvokeBattleLoadingScene();
  void CallbackRaidHeartPanel(const std::string& buttonId);

  void Bind(Binder& bind) override;

 private:
  void OnAwake() override;
  void Start() override;

  void ShowFirstSet(bool first);
  Task RunStartChain();
  // The three bool tasks answer whether the chain may go on; a false one from either loading or
  // sending makes this one false too.
  TaskOf<bool> FillSetUp();
  void MarkHelperUsed() const;
  TaskOf<bool> LoadHelperTeam();
  TaskOf<bool> SendStart();

  std::vector<Ref<SceneObject>> firstPanelSet;
  std::vector<Ref<SceneObject>> secondPanelSet;
  Ref<HelperScrollPanel> helperPanel;
  Ref<EndlessBattleStartButton> battleStartButton;
  Ref<SceneObject> backButton;

  std::string selectFriendId;  // empty for no helper
  PicturePtr selectFriendTexture;
};
