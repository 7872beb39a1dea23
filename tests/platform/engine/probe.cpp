// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/probe.h"

#include "platform/engine/engine.h"

namespace {

// Keeps one list of trace lines for each engine run, which the probes' hooks fill and TakeTrace
// hands over and empties.
struct ProbeTrace {
  std::vector<std::string> lines;
};

}  // namespace

std::vector<std::string> Probe::TakeTrace() {
  return std::exchange(PerRun<ProbeTrace>().lines, {});
}

void Probe::Trace(std::string line) {
  PerRun<ProbeTrace>().lines.push_back(std::move(line));
}

void Probe::Start() {
  // With other left empty, using it throws before the hook is noted.
  if (throwsOnStart) other->Name();
  Note("Start");
}

void Probe::Bind(Binder& bind) {
  BIND_FIELD(number);
  BIND_OPTIONAL(other);
  BIND_FIELD(event);
  BIND_FIELD(throwsOnStart);
  BIND_METHOD(Note);
}

REGISTER_COMPONENT(Probe);
