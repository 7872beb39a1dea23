// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_drag_drop_item.h"

#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/overlay.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_anchor.h"
#include "platform/ui/ui_pointer.h"
#include "platform/ui/ui_rect.h"

namespace {

// The copy must neither hide the surface under the pointer nor be pulled back by its anchors.
void Loosen(SceneObject& copy) {
  for (const Ref<Collider>& area : copy.GetAllInChildren<Collider>(true)) area->SetEnabled(false);
  if (const Ref<UIRect> rect = UIRect::On(copy)) rect->EditAnchors() = {};
  if (const Ref<UIAnchor> anchor = copy.Get<UIAnchor>()) anchor->SetEnabled(false);
}

}  // namespace

void UIDragDropItem::OnCreate() {
  TapArea::Ensure(Owner());
}

void UIDragDropItem::OnDragStart() {
  // Without a restriction a drag along either axis lifts the item.
  if (IsEnabled() && (!restriction || restriction == UIPointer::DragAxis())) Lift();
}

void UIDragDropItem::Lift() {
  // The copy starts under the same parent, and RaiseAboveScreen then takes it to the root without
  // moving it.
  const Ref<SceneObject> copy = Instantiate(Owner(), Owner().Parent());
  Loosen(*copy);
  RaiseAboveScreen(*copy);
  // The drag passes to the copy, whose own OnDrag and OnDragEnd do the rest. On the original
  // carried_ stays false, so both do nothing there.
  UIPointer::CaptureDrag(*copy);

  const Ref<UIDragDropItem> item = copy->Get<UIDragDropItem>();
  item->original_ = this;
  item->carried_ = true;
  // Keeps the point that was gripped under the pointer: an object at 50 pressed at 60 has a grip
  // of -10, so a pointer at 200 puts the copy at 190.
  item->grip_ = Vec2(Owner().Position()) - UIPointer::ToWorld(Owner(), UIPointer::PressPosition());
  item->OnLifted();
}

void UIDragDropItem::OnDrag() {
  if (carried_) Owner().SetPosition(UIPointer::WorldPosition(Owner()) + grip_);
}

void UIDragDropItem::OnDragEnd() {
  // Clearing carried_ here means that a drag is finished only once.
  if (!std::exchange(carried_, false)) return;
  Owner().Destroy();
  // The screen that it came from may have closed during the drag.
  if (original_) OnReleased(UIPointer::Hovered());
}

void UIDragDropItem::Bind(Binder& bind) {
  BIND_FIELD(restriction);
  BIND_METHOD(OnDragStart);
  BIND_METHOD(OnDrag);
  BIND_METHOD(OnDragEnd);
}

REGISTER_COMPONENT(UIDragDropItem);
