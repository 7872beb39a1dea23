// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class Camera;

// Makes the camera on its object, or below it, a UI camera, and sets how many units it shows.
// Fields: referenceHeight, minWidth.
class UIRoot : public Component {
 public:
  static constexpr float kReferenceHeight = 640;

  // The root of the camera that shows the object.
  static Ref<UIRoot> Showing(const SceneObject& object);
  // The screen's size in the units of the camera that shows the object.
  static Vec2 ViewSizeFor(const SceneObject& object);

  Vec2 ViewSize() const;
  void Bind(Binder& bind) override;

  float referenceHeight = kReferenceHeight;
  float minWidth = 0;  // a screen that would be narrower shows more height instead

 private:
  void OnCreate() override;
  void FitCamera();

  Ref<Camera> camera_;
};
