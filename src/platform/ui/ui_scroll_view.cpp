// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_scroll_view.h"

#include "platform/engine/binder.h"
#include "platform/ui/content_bounds.h"
#include "platform/ui/layout_pass.h"
#include "platform/ui/ui_center_on_child.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_slider.h"

namespace {

// Scrolls by moving the view's own object and shifting the panel's clip offset the opposite way,
// so that the content moves while the clipping window stays put. Callers speak in offsets, while
// the code inside works with progress, one number along the movement that grows towards the end.
// Limits turns the content, or the items to centre on, into the allowed range of progress. Setters
// either place the view at once or leave a glide target for Advance, which runs in the layout's
// scrolling step, moves the view and then updates the bar.
constexpr float kUnitsPerWheelStep = 80;
constexpr float kLeastTravel = 0.5f;
constexpr float kSameFraction = 1e-4f;

}  // namespace

UIPanel& UIScrollView::Panel() const {
  return *Owner().GetOrAdd<UIPanel>();
}

void UIScrollView::OnCreate() {
  Panel().clip = true;
  JoinLayout(*this, LayoutStep::kScrolling, [this] { Advance(); });
}

// Neither a drag nor coasting resumes after this. With shownBar_ forgotten, the bar is written
// before it is read again.
void UIScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
  shownBar_ = nullptr;
}

Rect UIScrollView::LocalBounds() const {
  return Panel().LocalBounds();
}

std::optional<Rect> UIScrollView::ContentBounds() const {
  return ContentBoundsOf(Owner());
}

Vec2 UIScrollView::Offset() const {
  return -Panel().clipOffset;
}

void UIScrollView::SetOffset(Vec2 offset) {
  Stop();
  // Otherwise the next Advance would put the view back at the start. The offset is not clamped
  // here; Glide later eases it back from beyond the ends.
  atStart_ = false;
  Place(offset);
}

void UIScrollView::MoveBy(Vec2 delta) {
  // The start may have shifted with the layout since the last Advance, so the view is placed there
  // before the delta is added.
  LeaveStart();
  SetOffset(Offset() + delta);
}

void UIScrollView::GlideTo(Vec2 offset) {
  LeaveStart();
  Stop();
  glideTarget_ = -Along(offset);
}

void UIScrollView::ResetPosition() {
  Stop();
  atStart_ = true;
  // Makes FollowBar ignore the bar's old value, which would otherwise undo the reset.
  shownBar_ = nullptr;
  SetProgress(Limits().start);
  if (const Ref<UICenterOnChild> centring = Centring()) centring->pending_ = true;
}

float UIScrollView::Fraction() const {
  return Limits().FractionAt(Progress());
}

void UIScrollView::SetFraction(float fraction) {
  const Range limits = Limits();
  // A bar's handler that passes the view's own fraction back must not stop it.
  if (std::abs(Clamp01(fraction) - limits.FractionAt(Progress())) < kSameFraction) return;
  Stop();
  // A bar taken back to 0 pins the view to the start again, even if the content then changes size.
  atStart_ = fraction <= 0;
  SetProgress(Mix(limits.start, limits.end, Clamp01(fraction)));
}

void UIScrollView::Scroll(float steps) {
  if (dragging_ || (atStart_ && steps >= 0)) return;
  LeaveStart();
  velocity_ = 0;
  // Steps add to a glide still under way: from progress 0, two quick steps of -1 aim at 80 and
  // then at 160.
  glideTarget_ = glideTarget_.value_or(Progress()) - steps * kUnitsPerWheelStep;
}

bool UIScrollView::CanMove() const {
  return Limits().Length() > kLeastTravel;
}

float UIScrollView::Along(Vec2 point) const {
  return movement == UIAxis::horizontal ? point.x : -point.y;
}

float UIScrollView::Progress() const {
  return -Along(Offset());
}

void UIScrollView::SetProgress(float progress) {
  const Vec2 offset = Offset();
  Place(movement == UIAxis::horizontal ? Vec2(-progress, offset.y) : Vec2(offset.x, progress));
}

void UIScrollView::Place(Vec2 offset) {
  const Vec2 delta = offset - Offset();
  if (delta == Vec2(0)) return;
  // The offset is in the object's own units, so it is scaled to move the object within its parent.
  Owner().SetLocalPosition(Vec2(Owner().LocalPosition()) + delta * Vec2(Owner().LocalScale()));
  Panel().clipOffset = -offset;
}

// Along turns the vertical axis over, so the rectangle's minimum may be the far end: y from -50 to
// 150 gives -150 to 50.
UIScrollView::Range UIScrollView::Extent(Rect rect) const {
  const float a = Along(rect.Min());
  const float b = Along(rect.Max());
  return {std::min(a, b), std::max(a, b)};
}

Rect UIScrollView::Window() const {
  return Panel().UIRect::LocalBounds();
}

float UIScrollView::ProgressCentring(const SceneObject& item) const {
  return Along(PositionWithin(Owner(), item) - Window().Center());
}

// Also while it is switched off, since screens do that around moving to a page.
Ref<UICenterOnChild> UIScrollView::Centring() const {
  // A centring set directly wins; otherwise only direct children are searched, and the first one
  // found is used.
  if (centring_) return centring_;
  for (const auto& child : Owner().ChildList()) {
    if (const auto centring = child->Get<UICenterOnChild>()) return centring;
  }
  return {};
}

// With centring, the range runs between the progress values that centre the first and last items,
// in whichever order they lie. Otherwise, a window from -100 to 100, content from -100 to 300 and
// padding 10 give -10 to 210. Content that fits gives a range of no length, resting at its start.
UIScrollView::Range UIScrollView::Limits() const {
  if (const Ref<UICenterOnChild> centring = Centring()) {
    const std::vector<Ref<SceneObject>> items = centring->Items();
    if (items.empty()) return {};
    const float first = ProgressCentring(*items.front());
    const float last = ProgressCentring(*items.back());
    return {std::min(first, last), std::max(first, last)};
  }
  const std::optional<Rect> bounds = ContentBounds();
  if (!bounds) return {};
  const Range content = Extent(*bounds);
  const Range window = Extent(Window());
  const float start = content.start - padding - window.start;
  return {start, std::max(start, content.end + padding - window.end)};
}

void UIScrollView::Stop() {
  velocity_ = 0;
  glideTarget_.reset();
}

void UIScrollView::LeaveStart() {
  if (std::exchange(atStart_, false)) SetProgress(Limits().start);
}

void UIScrollView::FollowBar() {
  // Only a bar that this view has already written to is followed, and only once its value differs
  // from the one written. A newly assigned bar therefore takes the view's position instead of
  // moving it.
  if (bar && bar == shownBar_ && bar->Value() != shownBarValue_) SetFraction(bar->Value());
}

void UIScrollView::ShowOnBar(Range limits) {
  shownBar_ = bar;
  if (!bar) return;
  const float window = Extent(Window()).Length();
  // A window of 200 with 200 of travel gives a handle of half the track. The lower bound avoids
  // dividing by zero when the window is empty.
  bar->barSize = window / std::max(window + limits.Length(), kLeastTravel);
  if (const Ref<UIRect> rect = hideIdleBar ? UIRect::On(bar->Owner()) : nullptr) {
    rect->SetAlpha(limits.Length() > kLeastTravel ? 1 : 0);
  }
  shownBarValue_ = limits.FractionAt(Progress());
  bar->SetValue(shownBarValue_);
}

void UIScrollView::Bind(Binder& bind) {
  Collider::Bind(bind);
  BIND_FIELD(movement);
  BIND_OPTIONAL(bar);
  BIND_FIELD(hideIdleBar);
  BIND_FIELD(padding);
  BIND_FIELD(draggable);
  BIND_METHOD(ResetPosition);
  BIND_METHOD(OnDrag);
  BIND_METHOD(OnDragEnd);
  BIND_METHOD(OnScroll);
}

REGISTER_COMPONENT(UIScrollView);
