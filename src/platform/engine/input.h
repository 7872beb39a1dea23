// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math.h"

// What the window or the driver reports. Positions are screen pixels from the bottom left.
struct InputEvent {
  enum class Kind { kMove, kPress, kRelease, kWheel, kKeyDown, kKeyUp, kText, kComposition };

  Kind kind = Kind::kMove;
  Vec2 position{0};
  float steps = 0;   // of the wheel; positive is away from the player
  std::string text;  // typed text, or a key's name: "Escape", "Backspace", "Return", "D", "Ctrl+V"
};

// The state of the one touch, the wheel and the keys in this frame.
class Input {
 public:
  // Takes effect in a coming frame. A press and its release never share a frame.
  static void Post(InputEvent event);

  static Vec2 PointerPosition();
  static Vec2 PointerDelta();
  static bool IsPointerDown();
  static bool WasPointerPressed();
  static bool WasPointerReleased();
  // The wheel also stands in for the pinch.
  static float WheelSteps();

  static bool WasKeyPressed(std::string_view name);
  static bool WasKeyReleased(std::string_view name);
  static bool WasBackPressed() { return WasKeyPressed("Escape"); }
  // This frame's events in order, for text entry.
  static const std::vector<InputEvent>& Events();

  // While an area is set the window offers text entry, with the IME's candidates beside it.
  static void SetTextEntryArea(std::optional<Rect> screenArea);
  static std::optional<Rect> TextEntryArea();

 private:
  friend class Engine;
  static void BeginFrame();
};
