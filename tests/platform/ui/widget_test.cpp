// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/widget_test.h"

namespace {

// Keeps the touch log as one string per run and turns points measured from the screen's middle
// into posted input events. Each pointer step runs a frame, so widgets react before the next
// arrives.
struct TouchEntries {
  std::string text;
};

}  // namespace

std::string TouchLog::Take() {
  // Reading empties the log, so entries never leak into the next check.
  return std::exchange(PerRun<TouchEntries>().text, {});
}

void TouchLog::Write(std::string_view entry) {
  std::string& text = PerRun<TouchEntries>().text;
  text += fmt::format("{}{}", text.empty() ? "" : " ", entry);
}

void TouchLog::Bind(Binder& bind) {
  BIND_METHOD(Note);
  BIND_METHOD(OnPress);
  BIND_METHOD(OnClick);
  BIND_METHOD(OnMouseDown);
  BIND_METHOD(OnMouseUpAsButton);
  BIND_METHOD(OnMouseUp);
}

REGISTER_COMPONENT(TouchLog);

void WidgetTest::Show(std::string_view objects) {
  // The other helpers search below this root, so Show has to come first.
  root_ = Spawn(fmt::format(
      R"(<object layer="UI"><UIRoot/><Camera layers="UI" depth="1"/><TouchLog/>{}</object>)",
      objects));
  RunFrames();
}

void WidgetTest::Pointer(InputEvent::Kind kind, Vec2 point) {
  Input::Post({kind, point + Screen::Size() / 2.0f});
  RunFrames();
}

void WidgetTest::Tap(Vec2 point) {
  Pointer(InputEvent::Kind::kPress, point);
  Pointer(InputEvent::Kind::kRelease, point);
}

void WidgetTest::Drag(Vec2 from, Vec2 to, double restSeconds) {
  constexpr int kSteps = 8;
  Pointer(InputEvent::Kind::kPress, from);
  // A float counter keeps the division below from rounding to 0.
  for (float step = 1; step <= kSteps; ++step) {
    Pointer(InputEvent::Kind::kMove, Mix(from, to, step / kSteps));
  }
  RunSeconds(restSeconds);
  Pointer(InputEvent::Kind::kRelease, to);
}

void WidgetTest::Wheel(Vec2 point, float steps) {
  Input::Post({InputEvent::Kind::kWheel, point + Screen::Size() / 2.0f, steps});
  // Gives the scrolling time to settle.
  RunSeconds(1);
}
