// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"
#include "platform/ui/anchors.h"

// The children that are active and not being destroyed.
std::vector<Ref<SceneObject>> ShownChildren(const SceneObject& parent);
// -1 for any other object.
int IndexAmongShown(const SceneObject& parent, const Ref<SceneObject>& child);

// Puts its active children in cells, rightwards and downwards. It does so before it is first drawn
// and whenever it is asked to.
// Fields: arrangement, cell, maxPerLine, pivot. Methods: Reposition.
class UIGrid : public Component {
 public:
  void Reposition();
  // Before the next drawing, so that children made or destroyed later in this frame count.
  void RepositionLater() { pending_ = true; }
  void RepositionIfPending();
  std::vector<Ref<SceneObject>> Items() const;
  int IndexOf(const Ref<SceneObject>& item) const;

  void Bind(Binder& bind) override;

  UIAxis arrangement = UIAxis::horizontal;
  Vec2 cell{100};
  int maxPerLine = 0;              // 0 is any number
  UISide pivot = UISide::topLeft;  // which cell's centre lies on the object

 private:
  void OnCreate() override;

  bool pending_ = true;
};
