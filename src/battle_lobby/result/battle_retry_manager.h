// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle_lobby/start/battle_start_chain.h"
#include "platform/engine/singleton.h"

class BattleResultMainPanel;

// Starts the battle just played once more from its result screen, with no helper and no items. A
// retry that cannot start goes home.
class BattleRetryManager : public Singleton<BattleRetryManager> {
 public:
  // A free battle, which a video has paid for, skips the stamina test.
  void RetryGame(bool freeBattle);
  void Bind(Binder& bind) override;

 private:
  void OnAccepted(bool freeBattle);
  void OnReturnLobby(BattleStartChain::Stop reason);
  void InvokeBattleLoadingScene();

  Ref<BattleResultMainPanel> battleResultMainPanel;
};
