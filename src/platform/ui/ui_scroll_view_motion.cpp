// SPDX-License-Identifier: GPL-3.0-or-later
// How a scroll view follows the pointer, coasts and comes to rest.

#include "platform/engine/game_time.h"
#include "platform/ui/ui_center_on_child.h"
#include "platform/ui/ui_pointer.h"
#include "platform/ui/ui_scroll_view.h"

namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 4;
// Unchecked, a speed of 1000 would coast about 250 units at kFriction but only 25 at this rate, so
// a fling soon dies beyond the ends.
constexpr float kFrictionBeyondEnds = 40;
constexpr float kGlideRate = 14;
constexpr float kVelocitySmoothing = 30;

// The share of a pull beyond the ends that the content follows.
constexpr float kPullBeyondEnds = 0.35f;
constexpr float kFastest = 4000;  // units a second
constexpr float kSlowest = 12;
constexpr float kNearEnough = 0.3f;

// The part left after that time. Because it is exponential, two short frames leave as much as one
// long frame of the same total.
float Remaining(float rate, float seconds) {
  return std::exp(-rate * seconds);
}

// From the innermost outwards.
std::vector<Ref<UIScrollView>> ViewsAround(const SceneObject& object) {
  std::vector<Ref<UIScrollView>> views;
  for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
    const Ref<UIScrollView> view = at->Get<UIScrollView>();
    if (view && view->IsActiveAndEnabled()) views.push_back(view);
  }
  return views;
}

}  // namespace

// Only coasting stops; a glide towards a target carries on.
void UIScrollView::StopMomentumAround(const SceneObject& pressed) {
  for (const Ref<UIScrollView>& view : ViewsAround(pressed)) view->velocity_ = 0;
}

// The innermost view that moves along the drag's axis wins, so a sideways drag on a vertical list
// inside a horizontal pager goes to the pager. If no axis matches, the innermost view that takes
// drags gets it.
void UIScrollView::OfferDrag(const SceneObject& pressed) {
  Ref<UIScrollView> chosen;
  for (const Ref<UIScrollView>& view : ViewsAround(pressed)) {
    if (view->movement == UIPointer::DragAxis() && view->TakesDrags()) return view->BeginDrag();
    if (!chosen && view->TakesDrags()) chosen = view;
  }
  if (chosen) chosen->BeginDrag();
}

bool UIScrollView::TakesDrags() const {
  return draggable && CanMove();
}

void UIScrollView::BeginDrag() {
  UIPointer::CaptureDrag(Owner());
  // Must come before dragProgress_ is read, since it may move the view.
  LeaveStart();
  Stop();
  dragging_ = true;
  dragProgress_ = Progress();
  lastProgress_ = Progress();
}

void UIScrollView::OnDrag(Vec2 screenDelta) {
  if (!dragging_) return;
  // Subtracting the converted origin leaves a pure direction, without the position part of the
  // conversion.
  const Vec2 inWorld =
      UIPointer::ToWorld(Owner(), screenDelta) - UIPointer::ToWorld(Owner(), Vec2(0));
  dragProgress_ -= Along(Owner().WorldToLocal().Direction(inWorld));
  // dragProgress_ keeps the full pull, so dragging back retraces the same path. With an end at
  // 210, a pull to 250 shows 224.
  SetProgress(Mix(Limits().Clamp(dragProgress_), dragProgress_, kPullBeyondEnds));
}

void UIScrollView::OnDragEnd() {
  if (!std::exchange(dragging_, false)) return;
  const Ref<UICenterOnChild> centring = Centring();
  // Without an active centring, velocity_ is simply left for Advance to coast on.
  if (centring && centring->IsActiveAndEnabled()) centring->Settle(velocity_);
}

void UIScrollView::OnScroll(float steps) {
  if (!IsEnabled() || dragging_ || !TakesDrags()) return;
  const Ref<UICenterOnChild> centring = Centring();
  if (!centring || !centring->IsActiveAndEnabled()) return Scroll(steps);
  wheelSteps_ += steps;
  // Fractions of a step are saved up: three of 0.4 make one whole step and leave 0.2. The cast
  // rounds towards zero, so this works in both directions.
  const auto whole = static_cast<int>(wheelSteps_);
  wheelSteps_ -= static_cast<float>(whole);
  if (whole != 0) centring->Step(-whole);
}

void UIScrollView::Advance() {
  // The bar is read before anything moves, because ShowOnBar at the end overwrites its value.
  FollowBar();
  const Range limits = Limits();
  const float seconds = Time::RealDelta();
  if (dragging_) {
    TrackVelocity(seconds);
  } else if (atStart_) {
    SetProgress(limits.start);
  } else if (velocity_ != 0) {
    Coast(limits, seconds);
  } else {
    Glide(limits, seconds);
  }
  const Ref<UICenterOnChild> centring = Centring();
  if (centring && centring->IsActiveAndEnabled() && !dragging_) centring->KeepCentred();
  ShowOnBar(limits);
}

void UIScrollView::TrackVelocity(float seconds) {
  // Avoids dividing by zero; lastProgress_ stays as it was, so the movement counts in the next
  // frame that has a length.
  if (seconds <= 0) return;
  const float now = (Progress() - std::exchange(lastProgress_, Progress())) / seconds;
  // Smooths out uneven pointer samples: at 60 frames a second the old velocity keeps a weight of
  // about 0.61.
  velocity_ = Mix(now, velocity_, Remaining(kVelocitySmoothing, seconds));
  velocity_ = std::clamp(velocity_, -kFastest, kFastest);
}

void UIScrollView::Coast(Range limits, float seconds) {
  const float friction = limits.Clamp(Progress()) == Progress() ? kFriction : kFrictionBeyondEnds;
  const float slower = velocity_ * Remaining(friction, seconds);
  // This is the exact distance covered while the speed decays, so the path does not depend on the
  // frame rate. At 1000 with friction 4, a tenth of a second moves about 82 units.
  SetProgress(Progress() + (velocity_ - slower) / friction);
  velocity_ = std::abs(slower) < kSlowest ? 0 : slower;
}

// Without a target this brings the content back from beyond its ends.
void UIScrollView::Glide(Range limits, float seconds) {
  const float target = limits.Clamp(glideTarget_.value_or(Progress()));
  const float gap = (Progress() - target) * Remaining(kGlideRate, seconds);
  const bool arrived = std::abs(gap) < kNearEnough;
  SetProgress(arrived ? target : target + gap);
  // The clamped target is kept, so wheel steps beyond an end do not pile up.
  glideTarget_ = arrived ? std::nullopt : std::optional(target);
}
