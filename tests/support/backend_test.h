// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/host/backend_host.h"
#include "platform/backend/backend.h"
#include "support/engine_test.h"
#include "support/test_store.h"

// An engine test that is connected to a real server in this process. The server starts on an empty
// database with the baked tables; nobody is signed in. For fixture functions and server-only
// tables, include server/server.h and use host_->LocalServer().
class BackendTest : public EngineTest {
 protected:
  BackendTest();

  // Runs frames until the call is answered.
  template <class T>
  backend::Result<T> Await(const backend::Call<T>& call) {
    StepUntil([&] { return call.IsDone(); });
    return call.Outcome();
  }
  // Runs frames until no answer is outstanding.
  void Settle();

  // The client is that device's player from now on.
  backend::Session SignInAs(const std::string& deviceId = "test-device");

  // Fixtures in place of the baked tables.
  void SetTitleData(const std::string& key, const std::string& text);
  void RemoveTitleData(const std::string& key);
  void SetCatalog(const std::string& name, const backend::Catalog& catalog);

  // On the engine of the test's parameter, where it has one.
  TestStore store_;
  std::optional<BackendHost> host_;

 private:
  // Throws when the answer does not come, as when an error dialog waits for the player.
  void StepUntil(const std::function<bool()>& answered);
};
