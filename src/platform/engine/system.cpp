// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/system.h"

#include "platform/engine/report.h"

namespace {

// Keeps the functions of each phase sorted by name; the table is a local static so that it exists
// whenever a static initializer registers into it.
auto& SystemsOf(Phase phase) {
  static std::map<Phase, std::multimap<std::string_view, void (*)()>> systems;
  return systems[phase];
}

}  // namespace

bool RegisterSystem(Phase phase, std::string_view name, void (*run)()) {
  // The name's characters are not copied, so they must outlive the table, as a literal does.
  SystemsOf(phase).emplace(name, run);
  return true;
}

void RunSystems(Phase phase) {
  for (const auto& [name, run] : SystemsOf(phase)) Guarded(name, run);
}
