// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "played_game.h"

// A stage battle of a grown team, entered through the map and the lobby as a player would.
// The benchmark may then keep a crowd on the field or let both sides' AI play on.
class CrowdedBattle {
 public:
  explicit CrowdedBattle(PlayedGame& game);

  // Spawns units of both sides, spread along the lanes, until they have this many between them.
  void KeepUp(int units);
  // Both towers get so many hit points that nothing falls for hours.
  static void HoldTowers();
  // The AI plays the player's side too.
  static void AutoPlay();
  static int UnitCount();

 private:
  PlayedGame& game_;
};
