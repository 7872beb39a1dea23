// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/backend_test.h"

#include "server/server.h"

// Joins the test's engine to a backend host with its own data folder, database and fixed seed.
// StepUntil takes turns between waiting for answers and running frames, and Settle uses it to wait
// for all of them; the table setters act on the host directly, without running a frame.
BackendTest::BackendTest()
    : host_(BackendOptions{
          .dataFolder = dataFolder_.Path(), .database = store_.Address(), .seed = 1}) {}

void BackendTest::StepUntil(const std::function<bool()>& answered) {
  // 7200 frames, two minutes at 60 a second, after which a missing answer throws instead of
  // hanging.
  constexpr int kMostFrames = 60 * 120;
  for (int frame = 0; !answered(); ++frame) {
    if (frame == kMostFrames) throw std::runtime_error("no answer in two minutes");
    host_->WaitForAnswers();
    RunFrames();
  }
}

void BackendTest::Settle() {
  StepUntil([this] { return host_->AllAnswersAreIn(); });
}

backend::Session BackendTest::SignInAs(const std::string& deviceId) {
  return *Await(backend::SignIn({.device_id = deviceId, .with_user_data = true}));
}

void BackendTest::SetTitleData(const std::string& key, const std::string& text) {
  host_->SetTitleData(key, text);
}

void BackendTest::RemoveTitleData(const std::string& key) {
  host_->LocalServer().AllTables().Remove(server::TableKind::kTitle, key);
}

void BackendTest::SetCatalog(const std::string& name, const backend::Catalog& catalog) {
  host_->LocalServer().AllTables().Set(server::TableKind::kCatalog, name, json::Write(catalog));
}
