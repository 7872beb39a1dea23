// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/network_processer.h"
#include "support/game_test.h"

// A game test that starts with a newly registered player past the tutorial: signed in, with the
// profile and every catalogue loaded and the first scene's managers in place. No screen is open.
class PlayerTest : public GameTest {
 protected:
  PlayerTest();

  // Loads the profile again, for after the test has changed the record on the server.
  void LoadProfile();
  // From then on archives can be downloaded.
  void LoadArchiveList();

  // The final answer of a rule, which must succeed.
  template <class Res, class Req>
  Res Ask(std::string_view command, NetworkProcesser::Rule<Req> rule,
          std::type_identity_t<Req> request = {}, std::vector<int> handledCodes = {}) {
    const auto answer = Await(NetworkProcesser::Request<Res>(
        command, request, rule, {.showLoading = false, .handledCodes = handledCodes}));
    if (!answer) throw std::runtime_error(std::string(command) + " failed");
    return *answer;
  }

 private:
  void LoadCatalogues();
};
