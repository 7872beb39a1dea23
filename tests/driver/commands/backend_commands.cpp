// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that reach the backend.

#include "app/host/backend_host.h"
#include "app/host/call_watch.h"
#include "driver/commands/driver.h"
#include "platform/time/device_clock.h"

namespace {

// As --now takes it, so that a later run can go on from the time that this one ended at.
constexpr char kClockFormat[] = "yyyy-MM-ddTHH:mm:ss.fff";

bool IsOn(const std::string& word) {
  if (word != "on" && word != "off") throw std::runtime_error("it is either on or off");
  return word == "on";
}

}  // namespace

void Driver::AwaitAnswers() {
  backend_.WaitForAnswers();
}

std::string Driver::ReadRecord(const std::string& key) {
  return backend_.ReadRecord(key).value_or("");
}

void Driver::Record(const Words& words) {
  if (words.size() == 1) return fmt::print("{}\n", ReadRecord(words[0]));
  backend_.WriteRecord(words[0], RestOfLine(current_.text, 2));
}

void Driver::MoveClock(const Words& words) {
  if (words.empty()) return fmt::print("{}Z\n", DeviceClock::UtcNow().ToString(kClockFormat));
  if (words.size() > 1) return MoveDeviceClock(words);
  backend_.MoveBothClocks(ToNumber(words[0]));
}

void Driver::Network(const Words& words) {
  backend_.SetNetwork(IsOn(words[0]));
}

void Driver::Maintenance(const Words& words) {
  backend_.SetMaintenance(IsOn(words[0]));
  serverChanges_["maintenance"] = "maintenance " + words[0];
}

void Driver::TitleData(const Words& words) {
  const std::string text = RestOfLine(current_.text, 2);
  backend_.SetTitleData(words[0], text);
  serverChanges_["title-data " + words[0]] = fmt::format("title-data {} {}", words[0], text);
}

std::vector<std::string> Driver::ServerChanges() const {
  std::vector<std::string> lines;
  for (const auto& [what, line] : serverChanges_) lines.push_back(line);
  return lines;
}

void Driver::Fail(const Words& words) {
  const bool named = words.size() > 1 && !std::isdigit(static_cast<unsigned char>(words[1][0]));
  const int times = words.size() > (named ? 2 : 1) ? static_cast<int>(ToNumber(words.back())) : 1;
  if (times < 1) throw std::runtime_error("it fails at least once");
  FailInTurn(static_cast<int>(ToNumber(words[0])), named ? Unquoted(words[1]) : "", times);
}

// The control goes ahead of the call, so that the server fails just this one.
void Driver::FailInTurn(int nth, std::string name, int times) {
  backend_.GameCalls().BeforeCall(nth, std::move(name), [this, times](const std::string& call) {
    backend_.FailCall(1, call);
    if (times > 1) FailInTurn(1, call, times - 1);
  });
}

void Driver::Calls(const Words&) {
  const std::vector<std::string>& sent = backend_.GameCalls().Sent();
  fmt::print("{} {}\n", sent.size(), fmt::join(sent, " "));
}

void Driver::ArmKill(const Words& words) {
  if (words[0] != "after" || words.size() < 2) throw std::runtime_error("it is `restart after N`");
  const int calls = static_cast<int>(ToNumber(words[1]));
  const int frames = words.size() > 2 ? static_cast<int>(ToNumber(words[2])) : 0;
  if (calls < 1 || frames < 0) throw std::runtime_error("the counts cannot be so");
  // Without frames to run, the game is not to send more than the call it is killed after.
  if (frames == 0) backend_.GameCalls().HoldAfter(calls);
  kill_ = Kill{backend_.GameCalls().Sent().size() + calls, frames};
}

// The script that was cut short is given up, up to its next plain `restart`.
void Driver::KillWhenDue() {
  if (!kill_ || backend_.GameCalls().Sent().size() < kill_->calls || kill_->frames-- > 0) return;
  kill_.reset();
  fmt::print("restarted after {}\n", backend_.GameCalls().Sent().back());
  const auto next = std::ranges::find_if(
      pending_, [](const ScriptLine& line) { return SplitWords(line.text) == Words{"restart"}; });
  pending_.erase(pending_.begin(), next == pending_.end() ? next : next + 1);
  throw Restart();
}
