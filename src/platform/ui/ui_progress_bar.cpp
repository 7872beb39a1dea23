// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_progress_bar.h"

#include "platform/engine/binder.h"
#include "platform/ui/image_mesh.h"
#include "platform/ui/layout_pass.h"

// Keeps a value from 0 to 1 and shows it by drawing part of the foreground and moving the thumb.
// SetValue stores the value before it redraws and notifies, and stops early when nothing changed,
// so a listener that sets the same value again does not loop. Show also runs in the layout pass,
// where the thumb follows a track that has moved.
void UIProgressBar::SetValue(float value) {
  value = std::isnan(value) ? 0 : Clamp01(value);
  if (std::exchange(value_, value) == value) return;
  Show();
  onChange.Run(value);
}

void UIProgressBar::OnCreate() {
  // A bound value has not passed through SetValue, so it is clamped here, without running
  // onChange.
  value_ = Clamp01(value_);
  JoinLayout(*this, LayoutStep::kBars, [this] { Show(); });
}

void UIProgressBar::Show() {
  const Ref<UIImage> image = foreground.As<UIImage>();
  if (image && image->type == ImageType::filled) {
    image->fillAmount = value_;
  } else {
    ShowSpan(0, value_);
  }
  PlaceThumb(value_);
}

void UIProgressBar::ShowSpan(float from, float to) {
  if (foreground) foreground->drawRegion = SpanAlong(direction, from, to);
}

Ref<UIRect> UIProgressBar::Track() const {
  // Without a foreground the thumb runs along the object's own rectangle.
  return foreground ? foreground : UIRect::On(Owner());
}

Vec2 UIProgressBar::PointAt(float along) const {
  const Rect track = Track()->WorldBounds();
  // A span of no length marks the single point at that fraction of the track.
  return track.Min() + SpanAlong(direction, along, along).Center() * track.Size();
}

void UIProgressBar::PlaceThumb(float along) {
  if (thumb) thumb->SetPosition(PointAt(along));
}

float UIProgressBar::Along(Vec2 worldPoint) const {
  const Vec2 length = PointAt(1) - PointAt(0);
  const int axis = std::abs(length.x) > std::abs(length.y) ? 0 : 1;
  // The length keeps its sign, so a reversed direction works too: from 300 to 100, a point at 250
  // gives -50 / -200 = 0.25. A track without length gives 0, and points beyond the ends fall
  // outside 0 to 1.
  return length[axis] == 0 ? 0 : (worldPoint - PointAt(0))[axis] / length[axis];
}

void UIProgressBar::Bind(Binder& bind) {
  bind.Optional("value", value_);
  BIND_OPTIONAL(foreground);
  BIND_OPTIONAL(thumb);
  BIND_FIELD(direction);
  BIND_FIELD(onChange);
  BIND_METHOD(SetValue);
}

REGISTER_COMPONENT(UIProgressBar);
