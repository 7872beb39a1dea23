// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/shared/define.h"
#include "support/player_test.h"

// A player who is about to enter the battle lobby for stage 1.
class BattleLobbyTest : public PlayerTest {
 protected:
  BattleLobbyTest();

  void OpenLobby();
  // Marks stage 1 as cleared, here and on the server.
  void ClearStageAt(Define::BattleDifficulty difficulty);
  void SetRecord(const std::string& key, int value);
  // Runs until the start button has been obeyed, but stays in the lobby.
  void AwaitSendOff();
  // How many requests since the test began hold this text.
  int CountSent(std::string_view text) const;

 private:
  std::vector<std::string> sent_;
};
