// The commands that reach the backend.

#include "driver/commands/driver.h"
#include "platform/time/device_clock.h"

void Driver::AwaitAnswers() {}

std::string Driver::ReadRecord(const std::string& key) {
  throw std::runtime_error("there is no backend");
}

void Driver::Record(const Words& words) {
  ReadRecord(words[0]);
}

void Driver::MoveClock(const Words& words) {
  DeviceClock::Advance(ToNumber(words[0]));
}

void Driver::Network(const Words&) {
  if (!backend_) throw std::runtime_error("there is no backend");
}
