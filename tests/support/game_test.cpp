// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_test.h"

// The driver is given the engine and the host themselves, so the base classes must have made both.
GameTest::GameTest() : driver_(*engine_, *host_) {}

void GameTest::StartGame() {
  Scene::Load(0);
  driver_.RunFrames();
}

void GameTest::Play(const std::string& script) {
  driver_.Play(ParseScript(script, "script"));
}
