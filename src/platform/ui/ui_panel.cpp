// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_panel.h"

#include "platform/engine/binder.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_widget.h"

// Works out a panel's depth, size and bounds, and folds its alpha, clip and depth into the draw
// state given to Apply. A panel without a depth asks the nearest one from its parent upwards,
// which may ask further, and the chain ends at 0.
int UIPanel::Depth() const {
  if (depth_) return *depth_;
  const Ref<SceneObject> parent = Owner().Parent();
  const Ref<UIPanel> outer = parent ? parent->GetInParents<UIPanel>() : nullptr;
  return outer ? outer->Depth() : 0;
}

Vec2 UIPanel::Size() const {
  const Vec2 given = GivenSize();
  if (given.x > 0 && given.y > 0) return given;
  const Ref<UIWidget> widget = Get<UIWidget>();
  // The size of the view is needed only when no widget shares the object.
  const Vec2 natural = widget ? widget->Size() : UIRoot::ViewSizeFor(Owner());
  return SizeOr(natural);
}

Rect UIPanel::LocalBounds() const {
  const Rect bounds = UIRect::LocalBounds();
  return {bounds.x + clipOffset.x, bounds.y + clipOffset.y, bounds.width, bounds.height};
}

void UIPanel::Apply(DrawState& state) const {
  // Multiplied into what the state already holds, so 0.5 inside 0.5 draws at 0.25.
  state.alpha *= Clamp01(alpha_);
  if (alpha_ <= 0) state.hidden = true;
  // An inner clip can only narrow the one around it. WorldBounds stands alone when there is none
  // yet.
  if (clip) state.clip = state.clip ? state.clip->Intersection(WorldBounds()) : WorldBounds();
  // Without a depth of its own the panel leaves the group settings as they came, and so stays in
  // the surrounding group.
  if (!depth_) return;
  state.groupDepth = *depth_;
  state.startsGroup = true;
}

void UIPanel::Bind(Binder& bind) {
  UIRect::Bind(bind);
  bind.Optional("depth", depth_);
  bind.Optional("alpha", alpha_);
  BIND_FIELD(clip);
  BIND_FIELD(clipOffset);
}

REGISTER_COMPONENT(UIPanel);
