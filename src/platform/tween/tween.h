// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "platform/engine/scene_object.h"

struct TweenOptions {
  float time = 1;
  float speed = 0;  // units a second; when above 0 it decides the time
  float delay = 0;
  std::string ease = "easeOutCubic";  // a Curve
  bool pingPong = false;              // back and forth until it is stopped
  bool unscaled = false;
  bool local = false;  // of a move: the target is in the parent's space, not in the world
  std::string name;
  std::function<void()> onComplete;
};

// Changes something over time, ending exactly on the target:
//
//   Tween::MoveTo(Owner(), target, {.time = 0.2f, .ease = "easeOutExpo", .onComplete = ...});
//
// A tween belongs to an object. It rests while that is inactive and ends with it, so its callbacks
// may capture the object's components. A move, a scaling or a turn replaces the object's running
// one of the same kind. A tween that is replaced or stopped stays where it is and never completes.
class Tween {
 public:
  static void MoveTo(SceneObject& object, Vec3 position, TweenOptions options);
  static void ScaleTo(SceneObject& object, Vec3 scale, TweenOptions options);
  static void RotateTo(SceneObject& object, float degrees, TweenOptions options);
  static void ValueTo(SceneObject& object, float from, float to,
                      std::function<void(float)> onUpdate, TweenOptions options);

  static void Stop(const SceneObject& object);
  static void Stop(const SceneObject& object, std::string_view name);
  static void StopNamed(std::string_view name);
  static void StopAll();
  static bool IsRunning(const SceneObject& object);
};
