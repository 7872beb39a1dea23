// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/event.h"

class UIScrollView;

// Makes the scroll view around it come to rest with one of this object's children in the middle.
// It has no centred child until the end of the first frame in which it is enabled and has children.
// Fields: onCenter. Methods: Recenter, Next, Previous.
class UICenterOnChild : public Component {
 public:
  Ref<SceneObject> CenteredObject() const { return centered_; }
  // Among the active children; -1 while there is none.
  int CenteredIndex() const;

  // Glides there. The child counts as centred at once.
  void CenterOn(Ref<SceneObject> child);
  void JumpTo(Ref<SceneObject> child);
  // On the child nearest the middle.
  void Recenter();
  void Next() { Step(1); }
  void Previous() { Step(-1); }

  void Bind(Binder& bind) override;

  Event onCenter;  // passes the child, each time one is centred

 private:
  friend class UIScrollView;

  void OnCreate() override;
  void OnEnable() override { pending_ = true; }
  Ref<UIScrollView> View() const;
  std::vector<Ref<SceneObject>> Items() const;
  Ref<SceneObject> Nearest(float progress) const;
  void Step(int items);
  void Settle(float velocity);
  void KeepCentred();

  Ref<SceneObject> centered_;
  bool pending_ = true;
};
