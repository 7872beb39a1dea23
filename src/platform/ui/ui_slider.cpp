// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_slider.h"

#include "platform/engine/binder.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_pointer.h"

namespace {

// Turns presses and drags into a value by passing the pointer's position along the bar to Grab and
// then to MoveTo. A plain slider takes that position as its value. The scroll bar overrides both
// to allow for the size of its handle and the spot where it was grabbed.
constexpr float kSmallestHandle = 0.12f;

}  // namespace

void UISlider::OnCreate() {
  UIProgressBar::OnCreate();
  TapArea::Ensure(Owner());
  // A thumb with a tap area of its own must not keep the press from the slider.
  if (const Ref<Collider> area = thumb ? thumb->Get<Collider>() : nullptr) area->passThrough = true;
}

void UISlider::OnPress(bool pressed) {
  if (!IsEnabled()) return;
  if (pressed) {
    Grab(PointerAlong());
  } else {
    onRelease.Run();
  }
}

void UISlider::OnDragStart() {
  if (IsEnabled()) UIPointer::CaptureDrag(Owner());
}

void UISlider::OnDrag() {
  if (IsEnabled()) MoveTo(PointerAlong());
}

float UISlider::PointerAlong() const {
  return Along(UIPointer::WorldPosition(Owner()));
}

void UISlider::Bind(Binder& bind) {
  UIProgressBar::Bind(bind);
  BIND_FIELD(onRelease);
  BIND_METHOD(OnPress);
  BIND_METHOD(OnDragStart);
  BIND_METHOD(OnDrag);
}

float UIScrollBar::HandleSize() const {
  return std::clamp(barSize, kSmallestHandle, 1.0f);
}

// The centre stays half a handle away from either end: a handle of 0.2 travels from 0.1 to 0.9.
float UIScrollBar::HandleCentre() const {
  return Mix(HandleSize() / 2, 1 - HandleSize() / 2, Value());
}

void UIScrollBar::Show() {
  ShowSpan(HandleCentre() - HandleSize() / 2, HandleCentre() + HandleSize() / 2);
  PlaceThumb(HandleCentre());
}

void UIScrollBar::Grab(float along) {
  const float fromCentre = along - HandleCentre();
  // A press on the handle keeps its distance from the centre, so the handle does not jump; a press
  // elsewhere centres the handle on the pointer.
  grabbedAt_ = std::abs(fromCentre) <= HandleSize() / 2 ? fromCentre : 0;
  MoveTo(along);
}

void UIScrollBar::MoveTo(float along) {
  // The inverse of HandleCentre. A handle that fills the track has nowhere to go, and its travel
  // of 0 would be a division by zero.
  if (HandleSize() < 1) SetValue((along - grabbedAt_ - HandleSize() / 2) / (1 - HandleSize()));
}

void UIScrollBar::Bind(Binder& bind) {
  UISlider::Bind(bind);
  BIND_FIELD(barSize);
}

REGISTER_COMPONENT(UISlider);
REGISTER_COMPONENT(UIScrollBar);
