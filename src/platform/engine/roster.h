// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/report.h"

// The components of one type that are in effect, for a system to visit. They join in OnEnable and
// leave in OnDisable.
template <class T>
class Roster {
 public:
  static void Join(T& member) { PerRun<Roster>().members_.push_back(&member); }
  static void Leave(T& member) { std::erase(PerRun<Roster>().members_, &member); }

  // In the order of joining. The visitor may change the roster.
  template <class Visit>
  static void ForEach(Visit visit) {
    for (T* member : std::vector(PerRun<Roster>().members_)) {
      if (member->IsActiveAndEnabled()) Guarded(*member, [&] { visit(*member); });
    }
  }

 private:
  std::vector<T*> members_;
};
