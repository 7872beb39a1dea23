// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The points of a frame at which platform services run, in order.
enum class Phase {
  kAnswers,    // the network delivers
  kInput,      // presses reach their objects
  kPhysics,    // bodies move; then come Update, the timed calls and the tasks
  kAnimation,  // tweens, animators and particles; then comes LateUpdate
  kLayout,     // the very end, after destructions and scene loads: the last word before drawing
};

bool RegisterSystem(Phase phase, std::string_view name, void (*run)());
// Systems of one phase run in the order of their names.
void RunSystems(Phase phase);

// Runs the function once a frame. It keeps its state in PerRun.
#define REGISTER_SYSTEM(phase, function)                     \
  [[maybe_unused]] static const bool kRegistered##function = \
      RegisterSystem(phase, #function, function)
