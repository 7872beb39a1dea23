// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How touches reach objects.
//
// Every collider that a press hits, down to the first that is not pass-through, gets messages. A
// component receives one by binding a method of that name.
//
// Under a UI camera:
//   OnPress(bool)    on the press and on its release, wherever that happens
//   OnClick          after the release, when it is over the object and nothing took the drag
//   OnDragStart      once the pointer has moved a little; then OnDrag(Vec2 screen pixels),
//   OnDragEnd OnDrop(object)   to what lies under the pointer when a drag ends OnScroll(float)
//   wheel steps; passed up the parents until one binds it
// Under any other camera:
//   OnMouseDown, OnMouseDrag (every frame while held), OnMouseUpAsButton (released over it),
//   OnMouseUp. These hear of a release before the UI does.
//
// A drag that nobody captures in OnDragStart goes to the nearest scroll view around the pressed
// object that moves in that direction.

#include "platform/ui/anchors.h"

// What is known of the press that is going on.
class UIPointer {
 public:
  // The topmost object under the pointer.
  static Ref<SceneObject> Hovered();
  // The topmost object that the current press landed on.
  static Ref<SceneObject> Pressed();
  static bool IsDragging();
  // The axis along which it has come farther.
  static UIAxis DragAxis();
  // Screen pixels.
  static Vec2 PressPosition();
  static Vec2 TotalDelta();
  // The pointer, or another screen point, in the world of the camera that shows the object.
  static Vec2 WorldPosition(const SceneObject& object);
  static Vec2 ToWorld(const SceneObject& object, Vec2 screenPoint);

  // From now on this object alone gets OnDrag and OnDragEnd, and the press makes no click.
  static void CaptureDrag(SceneObject& object);
  static bool IsDragCaptured();
};
