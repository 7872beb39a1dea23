// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/client/routine_handler.h"

#include "platform/engine/engine.h"

namespace {

// Keeps one handler in per-run state and replaces it when it is missing or inactive, so callers
// should ask Instance() again rather than hold the reference.
struct CurrentRoutineHandler {
  Ref<RoutineHandler> m_Instance;
};

}  // namespace

RoutineHandler& RoutineHandler::Instance() {
  Ref<RoutineHandler>& instance = PerRun<CurrentRoutineHandler>().m_Instance;
  // The second test matters because OnDisable destroys the owner while m_Instance may still refer
  // to it.
  if (!instance || !instance->IsActiveAndEnabled()) {
    instance = SceneObject::Create("RoutineHandler")->Add<RoutineHandler>();
    instance->Owner().KeepAcrossScenes();
  }
  return *instance;
}
