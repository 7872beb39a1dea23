// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

// Runs the tasks of code that has no component, and keeps them across scene changes.
class RoutineHandler : public Component {
 public:
  static RoutineHandler& Instance();
  static TaskHandle StartStaticRoutine(Task task) { return Instance().StartTask(std::move(task)); }

 private:
  void OnDisable() override { Owner().Destroy(); }
};
