// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The two frame clocks, in seconds. Game time follows the time scale and real time does not. Both
// advance only between frames. The calendar is DeviceClock's.
class Time {
 public:
  static float Delta() { return state_.delta; }
  static float RealDelta() { return state_.realDelta; }
  static double Now() { return state_.now; }
  static double RealNow() { return state_.realNow; }
  static std::int64_t Frame() { return state_.frame; }

  // A new scale counts from the next frame on.
  static float Scale() { return state_.scale; }
  static void SetScale(float scale) { state_.scale = scale > 0 ? scale : 0; }

 private:
  friend class Engine;

  struct State {
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    double now = 0;
    double realNow = 0;
    std::int64_t frame = 0;
  };

  static State state_;
};
