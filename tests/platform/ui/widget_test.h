// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "support/engine_test.h"

// Writes down the touch messages of its object, and whatever a handler passes to Note.
class TouchLog : public Component {
 public:
  // The entries since the last call, with blanks between.
  static std::string Take();
  static void Write(std::string_view entry);

  void Bind(Binder& bind) override;

 private:
  void Note(std::string entry) { Write(entry); }
  void Named(std::string_view what) { Write(fmt::format("{}:{}", Owner().Name(), what)); }
  void OnPress(bool pressed) { Named(pressed ? "press" : "release"); }
  void OnClick() { Named("click"); }
  void OnMouseDown() { Named("down"); }
  void OnMouseUpAsButton() { Named("tapped"); }
  void OnMouseUp() { Named("up"); }
};

// A UI camera with game time stopped. Points are in units from the middle of the screen.
class WidgetTest : public EngineTest {
 protected:
  WidgetTest() { Time::SetScale(0); }

  // Puts these objects under the camera and runs a frame.
  void Show(std::string_view objects);
  Ref<SceneObject> Object(std::string_view name) const { return root_->FindDescendant(name); }
  template <class T>
  Ref<T> Part(std::string_view name) const {
    return Object(name)->Get<T>();
  }
  Vec2 Where(std::string_view name) const { return Object(name)->Position(); }

  void Pointer(InputEvent::Kind kind, Vec2 point);
  void Tap(Vec2 point);
  // Without a rest before the release it is a flick.
  void Drag(Vec2 from, Vec2 to, double restSeconds = 0.5);
  void Wheel(Vec2 point, float steps);

  Ref<SceneObject> root_;
};
