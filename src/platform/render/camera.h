// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

// Shows the objects of some layers over the whole screen, without perspective. Screen points are
// pixels and viewport points fractions, both from the bottom left.
class Camera : public Component {
 public:
  // The camera of the object tagged "MainCamera".
  static Ref<Camera> Main();
  // The cameras in effect, lowest depth first.
  static std::vector<Camera*> All();
  // The topmost camera that shows this object.
  static Ref<Camera> Showing(const SceneObject& object);

  bool Shows(std::string_view layer) const;
  // The part of the world that is on screen.
  Rect View() const;
  Affine WorldToScreen() const;
  Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreen() * point; }
  Vec2 ScreenToWorldPoint(Vec2 point) const { return WorldToScreen().Inverse() * point; }
  Vec2 WorldToViewportPoint(Vec2 point) const;
  Vec2 ViewportToWorldPoint(Vec2 point) const;
  // The point of the other camera's world that covers the same place on screen.
  Vec2 ProjectTo(const Camera& other, Vec2 point) const;

  void Bind(Binder& bind) override;

  float orthographicSize = 5;  // half the height of the view
  int depth = 0;
  std::vector<std::string> layers{"Default"};
  std::optional<Color> background;

 private:
  void OnEnable() override;
  void OnDisable() override;
};
