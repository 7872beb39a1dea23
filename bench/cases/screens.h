// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "played_game.h"

// The screens that the drawing cases draw, reached as a player would reach them.
namespace screens {

// A player who owns every kind of unit three times over, on the unit list.
void EnterUnitList(PlayedGame& game);
// A new player in the home lobby, past the tutorial.
void EnterHomeLobby(PlayedGame& game);
// A new player at the title, signed in.
void EnterTitle(PlayedGame& game);

}  // namespace screens
