// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_center_on_child.h"

#include "platform/engine/binder.h"
#include "platform/ui/ui_scroll_view.h"

namespace {

// A flick aims at where it would be after this long.
constexpr float kFlickSeconds = 0.08f;
// A drag this long turns the page even if it does not get halfway.
constexpr float kTurningDrag = 90;

}  // namespace

void UICenterOnChild::OnCreate() {
  if (const Ref<UIScrollView> view = View()) view->centring_ = this;
}

Ref<UIScrollView> UICenterOnChild::View() const {
  return Owner().GetInParents<UIScrollView>();
}

std::vector<Ref<SceneObject>> UICenterOnChild::Items() const {
  // A grid that is still waiting would give the children's old places, and the view would measure
  // those.
  if (const Ref<UIGrid> grid = Get<UIGrid>()) grid->RepositionIfPending();
  return ShownChildren(Owner());
}

int UICenterOnChild::CenteredIndex() const {
  return IndexAmongShown(Owner(), centered_);
}

void UICenterOnChild::CenterOn(Ref<SceneObject> child) {
  // With no child to centre, pending_ stays set, so KeepCentred tries again on its next call.
  if (!child) return;
  if (const Ref<UIGrid> grid = Get<UIGrid>()) grid->RepositionIfPending();
  const Ref<UIScrollView> view = View();
  view->LeaveStart();
  view->Stop();
  view->glideTarget_ = view->ProgressCentring(*child);
  centered_ = child;
  pending_ = false;
  // Runs last, so a handler already sees the new centred child and glide target.
  onCenter.Run(child);
}

void UICenterOnChild::JumpTo(Ref<SceneObject> child) {
  if (!child) return;
  CenterOn(child);
  const Ref<UIScrollView> view = View();
  // The target is checked again because an onCenter handler has run since CenterOn set it.
  if (view->glideTarget_) view->SetProgress(*view->glideTarget_);
}

void UICenterOnChild::Recenter() {
  const Ref<UIScrollView> view = View();
  CenterOn(Nearest(view->atStart_ ? view->Limits().start : view->Progress()));
}

Ref<SceneObject> UICenterOnChild::Nearest(float progress) const {
  const std::vector<Ref<SceneObject>> items = Items();
  if (items.empty()) return {};
  const Ref<UIScrollView> view = View();
  return std::ranges::min(items, {}, [&](const Ref<SceneObject>& item) {
    return std::abs(view->ProgressCentring(*item) - progress);
  });
}

void UICenterOnChild::Step(int items) {
  const std::vector<Ref<SceneObject>> all = Items();
  if (all.empty()) return;
  const int last = static_cast<int>(all.size()) - 1;
  // With nothing centred the count starts from the first child, so Next goes to the second. At
  // either end the same child is centred again.
  CenterOn(all[std::clamp(std::max(CenteredIndex(), 0) + items, 0, last)]);
}

void UICenterOnChild::Settle(float velocity) {
  const Ref<UIScrollView> view = View();
  // A velocity of 1000 aims 80 further on than the view is now.
  const float aim = view->Progress() + velocity * kFlickSeconds;
  const Ref<SceneObject> nearest = Nearest(aim);
  if (!nearest) return;
  const float way = aim - view->ProgressCentring(*nearest);
  // If the aim is 100 past the centred child and that is still the nearest, the view turns one
  // page anyway; at 80 past it glides back.
  if (nearest == centered_ && std::abs(way) > kTurningDrag) return Step(way > 0 ? 1 : -1);
  CenterOn(nearest);
}

// Once the view rests it holds the centred child in the middle, unless something else has moved it.
void UICenterOnChild::KeepCentred() {
  const Ref<UIScrollView> view = View();
  // An index below zero also covers a centred child that has since been hidden or destroyed.
  if (pending_ || CenteredIndex() < 0) return Recenter();
  if (view->IsMoving()) return;
  const float wanted = view->ProgressCentring(*centered_);
  if (Nearest(view->Progress()) != centered_) {
    Recenter();
  } else if (wanted != view->Progress()) {
    // The same child is still nearest but its place has shifted, so the view glides after it
    // without running onCenter again.
    view->glideTarget_ = wanted;
  }
}

void UICenterOnChild::Bind(Binder& bind) {
  BIND_FIELD(onCenter);
  BIND_METHOD(Recenter);
  BIND_METHOD(Next);
  BIND_METHOD(Previous);
}

REGISTER_COMPONENT(UICenterOnChild);
