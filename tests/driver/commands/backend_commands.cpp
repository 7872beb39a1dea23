// The commands that reach the backend.

#include "app/host/backend_host.h"
#include "driver/commands/driver.h"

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
  backend_.MoveBothClocks(ToNumber(words[0]));
}

void Driver::Network(const Words& words) {
  if (words[0] != "on" && words[0] != "off") throw std::runtime_error("it is either on or off");
  backend_.SetNetwork(words[0] == "on");
}
