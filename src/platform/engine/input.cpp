// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/input.h"

#include "platform/engine/engine.h"

namespace {

using Kind = InputEvent::Kind;

// Events wait in `queue` until BeginFrame moves them through Take into `events`, which covers one
// frame. Position and `down` carry over from frame to frame.
struct InputState {
  void Take(const InputEvent& event) {
    events.push_back(event);
    // Relies on the order of Kind: the pointer kinds and the wheel come first, and key and text
    // events after them leave the position alone.
    if (event.kind <= Kind::kWheel) position = event.position;
    if (event.kind == Kind::kPress) down = true;
    if (event.kind == Kind::kRelease) down = false;
    if (event.kind == Kind::kWheel) wheel += event.steps;
  }

  bool Had(Kind kind, std::string_view text = "") const {
    return std::ranges::any_of(
        events, [&](const InputEvent& event) { return event.kind == kind && event.text == text; });
  }

  std::deque<InputEvent> queue;
  std::vector<InputEvent> events;
  Vec2 position{0};
  Vec2 previousPosition{0};
  float wheel = 0;
  bool down = false;
  std::optional<Rect> textEntryArea;
};

InputState& State() {
  // Bound to the run, so using Input without an engine throws.
  return PerRun<InputState>();
}

}  // namespace

void Input::Post(InputEvent event) {
  State().queue.push_back(std::move(event));
}

void Input::BeginFrame() {
  InputState& state = State();
  state.events.clear();
  state.wheel = 0;
  state.previousPosition = state.position;
  while (!state.queue.empty()) {
    const Kind kind = state.queue.front().kind;
    state.Take(state.queue.front());
    state.queue.pop_front();
    // A touch may land far from the last one. Without this, a press at (200, 50) after a release
    // at (10, 10) would report a drag of (190, 40).
    if (kind == Kind::kPress) state.previousPosition = state.position;
    // Whatever follows a press or release waits for the next frame. A queue of move, press,
    // release is taken as move and press now, and release one frame later, so a quick tap is still
    // seen as down.
    if (kind == Kind::kPress || kind == Kind::kRelease) break;
  }
}

Vec2 Input::PointerPosition() {
  return State().position;
}

Vec2 Input::PointerDelta() {
  return State().position - State().previousPosition;
}

bool Input::IsPointerDown() {
  return State().down;
}

bool Input::WasPointerPressed() {
  return State().Had(Kind::kPress);
}

bool Input::WasPointerReleased() {
  return State().Had(Kind::kRelease);
}

float Input::WheelSteps() {
  return State().wheel;
}

bool Input::WasKeyPressed(std::string_view name) {
  return State().Had(Kind::kKeyDown, name);
}

bool Input::WasKeyReleased(std::string_view name) {
  return State().Had(Kind::kKeyUp, name);
}

const std::vector<InputEvent>& Input::Events() {
  return State().events;
}

void Input::SetTextEntryArea(std::optional<Rect> screenArea) {
  State().textEntryArea = screenArea;
}

std::optional<Rect> Input::TextEntryArea() {
  return State().textEntryArea;
}
