// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_anchor.h"

#include "platform/engine/binder.h"
#include "platform/ui/layout_pass.h"

// Keeps the object at a point of the target's rectangle, worked out in the anchors step of layout
// and again on enabling.
void UIAnchor::OnCreate() {
  JoinLayout(*this, LayoutStep::kAnchors, [this] { UpdatePosition(); });
}

void UIAnchor::UpdatePosition() {
  const std::optional<Rect> rect = target.RectFor(Owner());
  if (!rect) return;
  const Vec2 place = rect->Min() + rect->Size() * FractionOf(side) + offset;
  if (place == placedAt_) return;
  // Whatever has moved the object since, such as scrolling, still counts.
  const Vec2 moved = placedAt_ ? Vec2(Owner().LocalPosition()) - *placedAt_ : Vec2(0);
  Owner().SetLocalPosition(place + moved);
  // Stored without the shift, so the shift survives: placed at 100 and scrolled to 130, a new
  // place of 200 gives 230.
  placedAt_ = place;
}

void UIAnchor::Bind(Binder& bind) {
  BIND_FIELD(side);
  BIND_FIELD(offset);
  BIND_FIELD(target);
}

REGISTER_COMPONENT(UIAnchor);
