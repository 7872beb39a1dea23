// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/device/push_messaging.h"

#include "platform/device/device_file.h"
#include "platform/device/later.h"
#include "platform/engine/engine.h"
#include "platform/storage/kept_file.h"
#include "platform/wire/secrets.h"

namespace device {
namespace {

// Only a cache: a damaged token is made again, and the game hands the new one on.
KeptFile TokenFile() {
  return KeptFile(DeviceFile("push_token"), wire::IsSecret, std::nullopt);
}

std::string KeptToken() {
  // An empty string stands for having no token; RequestToken and Receive test for that.
  return TokenFile().Read().value_or("");
}

// The operation runs at once, inside the caller, and only its outcome is queued. A file system
// error becomes kFailed; any other exception goes on to the caller, and `done` is then not queued.
void Perform(const std::function<void()>& operation, PushMessaging::Completion done) {
  PushOutcome outcome{PushOutcome::Status::kCompleted};
  try {
    operation();
  } catch (const std::filesystem::filesystem_error& error) {
    outcome = {PushOutcome::Status::kFailed, error.what()};
  }
  Later([done = std::move(done), outcome] { Raise(done, outcome); });
}

}  // namespace

PushMessaging& PushMessaging::Get() {
  return PerRun<PushMessaging>();
}

void PushMessaging::CheckDependencies(Completion done) {
  Perform([] { TokenFile(); }, std::move(done));
}

void PushMessaging::RequestToken(Completion done) {
  const auto request = [this] {
    // A kept token is used again, so repeated requests give the same one.
    if (KeptToken().empty()) TokenFile().Write(wire::NewSecret());
    Later([this, token = KeptToken()] { Raise(onToken, token); });
  };
  // The request queues onToken before Perform queues `done`, so the token arrives first. When
  // writing fails, only `done` is called, with kFailed.
  Perform(request, std::move(done));
}

void PushMessaging::DeleteToken(Completion done) {
  Perform([] { TokenFile().Delete(); }, std::move(done));
}

void PushMessaging::Subscribe(std::string topic, Completion done) {
  // Capturing by reference works because Perform runs the operation before it returns. Topics are
  // held in memory only.
  Perform([&] { topics_.insert(topic); }, std::move(done));
}

// A desktop has no permission to ask for.
void PushMessaging::RequestPermission(Completion done) {
  Perform([] {}, std::move(done));
}

void PushMessaging::Receive(PushMessage message) {
  // The token is tested on arrival, so deleting it afterwards does not hold back a message already
  // queued.
  if (KeptToken().empty()) return;
  Later([this, message = std::move(message)] { Raise(onMessage, message); });
}

}  // namespace device
