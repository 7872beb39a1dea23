// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "driver/commands/driver.h"
#include "support/backend_test.h"

// A test that plays the game by the driver's commands and can look inside it. Nothing is loaded at
// first: StartGame begins as a player does, and a test of one part may load what it likes.
class GameTest : public BackendTest {
 protected:
  GameTest();

  void StartGame();
  // One command a line. A failure ends the test and describes the screen. `restart` needs a
  // journey, since it replaces the process.
  void Play(const std::string& script);

  Driver driver_;
};
