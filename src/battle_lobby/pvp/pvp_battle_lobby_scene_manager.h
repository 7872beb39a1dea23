// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/engine/asset.h"
#include "platform/engine/singleton.h"

class BattleButtonAnimationController;

// The friend battle's lobby, which keeps the chosen opponent and starts the battle against that
// friend's current team.
class PvpBattleLobbySceneManager : public Singleton<PvpBattleLobbySceneManager> {
 public:
  void SetPvpBattleTeamPlayer(const std::string& id, PicturePtr picture);
  void SetEmptyFriendTeamPlayer() { SetPvpBattleTeamPlayer("", nullptr); }
  const std::string& GetPvpBattleTeamPlayer() const { return selectBattlePlayerId; }

  // Does nothing while a start is under way.
  void StartGame();
  void CallbackHeartPanel(const std::string& buttonId);

  void Bind(Binder& bind) override;

 private:
  Task RunStartChain();

  Ref<BattleButtonAnimationController> battleStartButton;
  std::string selectBattlePlayerId;  // empty for none
  bool starting_ = false;
};
