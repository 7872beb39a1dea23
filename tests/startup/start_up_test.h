// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/scene.h"
#include "platform/text/strings.h"
#include "platform/web/network.h"
#include "support/game_test.h"

// Plays the way from the first scene to the home lobby, and watches what is sent on it.
class StartUpTest : public GameTest {
 protected:
  StartUpTest() {
    Network::Get().onSend = [this](const wire::Request& request) {
      sent_.push_back(request.target + " " + request.body);
      if (!failOn_.empty() && Contains(sent_.back(), failOn_)) {
        failOn_.clear();
        host_->FailCall(1);
      }
    };
  }
  ~StartUpTest() override { Network::Get().onSend = {}; }

  // Leaves a new player at the title, ready to go on.
  void Register() {
    StartGame();
    Play("include tests/journeys/steps/register.play");
  }

  void LoadUpToTheQuestion() { Play("tap touchtoNextScene\n until tappable DownLoadYesNo/Yes"); }

  // How many requests had this in their address or body.
  int Sent(std::string_view piece) const {
    return static_cast<int>(
        std::ranges::count_if(sent_, [&](const auto& each) { return Contains(each, piece); }));
  }

  std::vector<std::string> sent_;
  std::string failOn_;  // the next call that has this in it fails
};
