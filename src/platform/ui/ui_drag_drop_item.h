// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"
#include "platform/ui/ui_grid.h"

// Something that the player can carry away. A copy of its object follows the pointer above the
// screen, and it is the copy that gets OnLifted and OnReleased. A subclass registers itself and
// calls this class's Bind; the copy has its bound fields only.
// Fields: restriction.
class UIDragDropItem : public Component {
 public:
  // Of the carried copy: the item that it was made from. Empty on any other item.
  Ref<UIDragDropItem> Original() const { return original_; }

  void Bind(Binder& bind) override;

  // Only a drag that starts along this axis lifts it; any other is left to the scroll view.
  std::optional<UIAxis> restriction;

 protected:
  void OnCreate() override;
  // On the original, when a drag starts. An override refuses by not calling this one.
  virtual void Lift();
  virtual void OnLifted() {}
  // The surface is the topmost object under the pointer, if any. The copy is destroyed afterwards.
  virtual void OnReleased(Ref<SceneObject> surface) {}

 private:
  void OnDragStart();
  void OnDrag();
  void OnDragEnd();

  Ref<UIDragDropItem> original_;
  bool carried_ = false;
  Vec2 grip_{0};
};
