// SPDX-License-Identifier: GPL-3.0-or-later
// The test program, which hands the platform the game's names first, as every program of the game
// does.

#include <gmock/gmock.h>

#include "network/shared/game_names.h"

int main(int argc, char** argv) {
  ProgramNames::Set(GameNames());
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
