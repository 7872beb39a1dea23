// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_rect.h"

#include "platform/engine/binder.h"
#include "platform/ui/layout_pass.h"
#include "platform/ui/ui_widget.h"

namespace {

// Sizes and places a rectangle by edges tied to other rectangles. FollowAnchors joins the layout
// pass, UpdateAnchors resolves the edges, and PlaceAt turns them into a size and a local position.
// The last edges and size are remembered, so a pass in which neither changed leaves the object
// where it is.
constexpr int kAxes = 2;
// Not 0, which would mean the size of the content.
constexpr float kLeastStretchedSize = 0.01f;

std::optional<float> PlaceOf(const std::optional<EdgeAnchor>& edge, int axis,
                             const SceneObject& holder) {
  const std::optional<Rect> target = edge ? edge->target.RectFor(holder) : std::nullopt;
  if (!target) return {};
  // A target that starts at 100 and is 400 long, with relative 0.5 and absolute 10, gives 310. An
  // unset edge, or a target without a rectangle, gives no place.
  return target->Min()[axis] + target->Size()[axis] * edge->relative + edge->absolute;
}

}  // namespace

Ref<UIRect> UIRect::On(const SceneObject& object) {
  const Ref<UIRect> widget = object.Get<UIWidget>();
  return widget ? widget : object.Get<UIRect>();
}

Rect UIRect::LocalBounds() const {
  const Vec2 size = Size();
  const Vec2 corner = -size * FractionOf(pivot);
  return {corner.x, corner.y, size.x, size.y};
}

EdgeAnchors& UIRect::EditAnchors() {
  // OnEnable skips a rectangle without anchors, so editing them has to join the layout pass
  // itself. The edit takes effect at the next update.
  FollowAnchors();
  return anchors_;
}

void UIRect::OnEnable() {
  if (!anchors_.Any()) return;
  FollowAnchors();
  UpdateAnchors();
}

void UIRect::FollowAnchors() {
  // The flag is not cleared again, so the callback is registered once, however often the object is
  // enabled or edited.
  if (std::exchange(followsAnchors_, true)) return;
  JoinLayout(*this, LayoutStep::kAnchors, [this] { UpdateAnchors(); });
}

void UIRect::UpdateAnchors() {
  // The flag ends a circle of siblings that hold on to each other.
  if (!anchors_.Any() || std::exchange(updatingAnchors_, true)) return;
  const Edges edges = AnchoredEdges();
  updatingAnchors_ = false;
  // The size is compared as well, because content that grows shifts the edges around the pivot
  // even when the anchors stand still.
  if (edges != placedAt_ || Size() != placedSize_) PlaceAt(edges);
}

UIRect::Edges UIRect::AnchoredEdges() const {
  // Low edges come first and high edges second, so PlaceAt finds an axis's pair at axis and axis +
  // kAxes.
  return {PlaceOf(anchors_.left, 0, Owner()), PlaceOf(anchors_.bottom, 1, Owner()),
          PlaceOf(anchors_.right, 0, Owner()), PlaceOf(anchors_.top, 1, Owner())};
}

void UIRect::PlaceAt(const Edges& edges) {
  for (int axis = 0; axis < kAxes; ++axis) {
    if (edges[axis] && edges[axis + kAxes]) {
      // Two anchored edges set the size. If they cross, as with left 100 and right 90, the least
      // size replaces the -10.
      size_[axis] = std::max(*edges[axis + kAxes] - *edges[axis], kLeastStretchedSize);
    }
  }
  // Read after the size is set, since the bounds depend on it.
  const Rect bounds = LocalBounds();
  Vec3 position = Owner().LocalPosition();
  for (int axis = 0; axis < kAxes; ++axis) {
    if (const auto low = edges[axis]) {
      // A low edge at 100 with bounds that begin at -100 puts the origin at 200. The high edge is
      // used only when there is no low one, and an axis without either keeps its position.
      position[axis] = *low - bounds.Min()[axis];
    } else if (const auto high = edges[axis + kAxes]) {
      position[axis] = *high - bounds.Max()[axis];
    }
  }
  Owner().SetLocalPosition(position);
  placedAt_ = edges;
  placedSize_ = bounds.Size();
}

void UIRect::Bind(Binder& bind) {
  Renderer::Bind(bind);
  bind.Optional("size", size_);
  BIND_FIELD(pivot);
  bind.Optional("stretch", anchors_);
  bind.Optional("left", anchors_.left);
  bind.Optional("bottom", anchors_.bottom);
  bind.Optional("right", anchors_.right);
  bind.Optional("top", anchors_.top);
}
