// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_pointer.h"

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/system.h"
#include "platform/render/view.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_scroll_view.h"

namespace {

// Turns the pointer's state into messages during the input phase. RoutePointer keeps one
// PointerPress per run and takes it through Begin, Continue and End. The colliders hit at Begin
// remain the receivers until the release, however far the pointer travels. The UIPointer calls
// read that same press, and CaptureDrag changes it, so a handler can redirect a drag while its
// messages are being sent.
constexpr float kDragThreshold = 10;  // layout units

using Colliders = std::vector<Ref<Collider>>;

// What lies under the pointer, from the top down.
struct Hits {
  static Hits UnderPointer() {
    Hits hits;
    // The camera that sees a collider decides its group: with a UIRoot among that camera's parents
    // it counts as UI, otherwise as world.
    for (const Seen<Collider>& seen : HitTest(Input::PointerPosition())) {
      if (!hits.top) hits.top = seen.visual->Owner();
      (seen.camera->Owner().GetInParents<UIRoot>() ? hits.ui : hits.world).push_back(seen.visual);
    }
    return hits;
  }

  Ref<SceneObject> top;
  Colliders ui;
  Colliders world;
};

bool Send(const Ref<Collider>& collider, std::string_view message, const Argument& argument = {}) {
  // The reference is tested at each send, since a press keeps its colliders over many frames and
  // handlers run in between.
  return collider && collider->Owner().SendMessage(message, argument);
}

bool SendAll(const Colliders& colliders, std::string_view message, const Argument& argument = {}) {
  bool received = false;
  // The compound assignment does not short-circuit, so the remaining colliders get the message
  // even after one has received it.
  for (const Ref<Collider>& collider : colliders) received |= Send(collider, message, argument);
  return received;
}

bool Holds(const Colliders& colliders, const Ref<Collider>& collider) {
  return std::ranges::find(colliders, collider) != colliders.end();
}

// One press, from its start to its release.
struct PointerPress {
  // The new state is in place before the first message, so a handler that asks UIPointer sees this
  // press and not the previous one.
  void Begin() {
    *this = {.hits = Hits::UnderPointer(), .start = Input::PointerPosition(), .held = true};
    last = start;
    for (const Ref<Collider>& collider : hits.ui)
      UIScrollView::StopMomentumAround(collider->Owner());
    SendAll(hits.ui, "OnPress", true);
    SendAll(hits.world, "OnMouseDown");
  }

  void Continue() {
    // Sent even when the pointer rests, and before the drag threshold is passed.
    SendAll(hits.world, "OnMouseDrag");
    if (!dragging && HasLeftStart()) BeginDrag();
    const Vec2 delta = Input::PointerPosition() - last;
    if (!dragging || delta == Vec2(0)) return;
    // Until the drag begins, last stays at the start. The first OnDrag therefore carries the whole
    // way from the press, including the part within the threshold.
    last = Input::PointerPosition();
    // One received OnDrag is enough to rule out a click on release. A drag that nobody heard can
    // still end as a click.
    dragHeard |= SendToDragged("OnDrag", delta);
  }

  bool HasLeftStart() const {
    const Vec2 way = Input::PointerPosition() - start;
    const float pixelsPerUnit = static_cast<float>(Screen::Height()) / UIRoot::kReferenceHeight;
    // The threshold scales with the screen: at a height of 1280 pixels a unit is 2 pixels, so the
    // pointer must move more than 20.
    return std::hypot(way.x, way.y) > kDragThreshold * pixelsPerUnit;
  }

  void BeginDrag() {
    dragging = true;
    for (const Ref<Collider>& collider : hits.ui) {
      // Checked for each collider, because a handler may capture the drag, and those further down
      // are then not told of it.
      if (!captured) Send(collider, "OnDragStart");
    }
    // A second pass, so that each pressed collider has had its chance to capture before a scroll
    // view is offered the drag.
    for (const Ref<Collider>& collider : hits.ui) {
      if (!captured && collider) UIScrollView::OfferDrag(collider->Owner());
    }
  }

  bool SendToDragged(std::string_view message, const Argument& argument = {}) const {
    if (!captured) return SendAll(hits.ui, message, argument);
    // Once captured, a drag does not fall back to the pressed colliders, even if the captor is
    // gone.
    return captor && captor->SendMessage(message, argument);
  }

  void End() {
    // Looked up before any release message goes out, so what handlers move or hide does not change
    // where the pointer was released.
    const Hits under = Hits::UnderPointer();
    for (const Ref<Collider>& collider : hits.world) {
      if (Holds(under.world, collider)) Send(collider, "OnMouseUpAsButton");
      Send(collider, "OnMouseUp");
    }
    if (dragging) {
      SendAll(under.ui, "OnDrop", captured ? captor : hits.top);
      SendToDragged("OnDragEnd");
    }
    for (const Ref<Collider>& collider : hits.ui) {
      // Decided before this collider hears of its release, because its handler may move or disable
      // it.
      const bool clicked = IsClickOn(collider, under.ui);
      Send(collider, "OnPress", false);
      if (clicked) Send(collider, "OnClick");
    }
    *this = {};
  }

  bool IsClickOn(const Ref<Collider>& collider, const Colliders& under) const {
    if (captured || dragHeard || !collider || !collider->IsActiveAndEnabled()) return false;
    if (Holds(under, collider)) return true;
    // A button that sank or slid away from under a still pointer was pressed all the same.
    const Vec2 point = UIPointer::WorldPosition(collider->Owner());
    // If the point is still within the bounds, the collider was missed for a reason other than
    // moving away, such as being covered, and that is no click.
    return !dragging && !collider->WorldBounds().Contains(point);
  }

  Hits hits;
  Vec2 start{0};
  Vec2 last{0};
  bool held = false;
  bool dragging = false;
  bool dragHeard = false;
  bool captured = false;
  Ref<SceneObject> captor;
};

void SendWheel(float steps) {
  for (const Ref<Collider>& collider : Hits::UnderPointer().ui) {
    Ref<SceneObject> object = collider ? &collider->Owner() : nullptr;
    // Climbs from the topmost collider first. The first object that takes the message ends the
    // search for the colliders below as well.
    for (; object; object = object ? object->Parent() : nullptr) {
      if (object->SendMessage("OnScroll", steps)) return;
    }
  }
}

void RoutePointer() {
  PointerPress& press = PerRun<PointerPress>();
  if (Input::WasPointerPressed()) {
    // A new press can arrive while the old one is still held. Ending the old one first gives its
    // receivers their release.
    if (press.held) press.End();
    press.Begin();
  } else if (press.held) {
    // Runs on the frame of the release too, so the last movement is dragged before End. A tap that
    // begins and ends within one frame is ended on the next.
    press.Continue();
    if (!Input::IsPointerDown()) press.End();
  }
  if (Input::WheelSteps() != 0) SendWheel(Input::WheelSteps());
}

REGISTER_SYSTEM(Phase::kInput, RoutePointer);

}  // namespace

Ref<SceneObject> UIPointer::Hovered() {
  return Hits::UnderPointer().top;
}

Ref<SceneObject> UIPointer::Pressed() {
  return PerRun<PointerPress>().hits.top;
}

bool UIPointer::IsDragging() {
  return PerRun<PointerPress>().dragging;
}

Vec2 UIPointer::PressPosition() {
  return PerRun<PointerPress>().start;
}

Vec2 UIPointer::TotalDelta() {
  return PerRun<PointerPress>().held ? Input::PointerPosition() - PressPosition() : Vec2(0);
}

UIAxis UIPointer::DragAxis() {
  const Vec2 way = TotalDelta();
  // A tie, including no movement at all, counts as vertical.
  return std::abs(way.x) > std::abs(way.y) ? UIAxis::horizontal : UIAxis::vertical;
}

Vec2 UIPointer::WorldPosition(const SceneObject& object) {
  return ToWorld(object, Input::PointerPosition());
}

Vec2 UIPointer::ToWorld(const SceneObject& object, Vec2 screenPoint) {
  const Ref<Camera> camera = Camera::Showing(object);
  // Without a camera the point comes back unchanged, in screen pixels.
  return camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint;
}

void UIPointer::CaptureDrag(SceneObject& object) {
  PointerPress& press = PerRun<PointerPress>();
  // A later capture replaces the captor, and the flag holds until the press is reset.
  press.captured = true;
  press.captor = object;
}

bool UIPointer::IsDragCaptured() {
  return PerRun<PointerPress>().captured;
}
