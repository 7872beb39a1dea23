// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/clog.h"

#include "platform/engine/engine.h"

namespace {

struct LogOutput {
  CLog::Listener listener;
};

}  // namespace

void CLog::Log(std::string_view line, LEVEL level) {
  if (!Engine::Exists()) return;
  if (const Listener& listener = PerRun<LogOutput>().listener) listener(line, level);
}

void CLog::Listen(Listener listener) {
  PerRun<LogOutput>().listener = std::move(listener);
}
