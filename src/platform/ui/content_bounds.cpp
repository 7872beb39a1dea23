// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/content_bounds.h"

#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_tween.h"

namespace {

// Turns are left out, so that a spinning icon does not shake its list.
Affine ToParent(const SceneObject& object) {
  const Vec3 scale = object.LocalScale();
  return {{scale.x, 0}, {0, scale.y}, Vec2(object.LocalPosition())};
}

// For the same reason a badge that bounces for ever does not count.
bool IsRestless(const SceneObject& object) {
  const Ref<UITween> tween = object.Get<UITween>();
  // A disabled tween, or one whose style is once, does not exclude its object.
  return tween && tween->IsEnabled() && tween->style != TweenStyle::once;
}

Rect CellOf(const SceneObject& item, Vec2 cell) {
  const Ref<UIRect> rect = UIRect::On(item);
  const Vec2 pivot = FractionOf(rect ? rect->pivot : UISide::center);
  // A cell of 100 by 50 with its pivot in the centre and the item at (0, 0) has its corner at
  // (-50, -25).
  const Vec2 corner = Vec2(item.LocalPosition()) - cell * pivot;
  return Rect::FromCorners(corner, corner + cell);
}

struct Measure {
  void Add(Rect rect) { bounds = bounds ? bounds->Union(rect) : rect; }

  void AddChildren(const SceneObject& parent, const Affine& toView) {
    const Ref<UIGrid> grid = parent.Get<UIGrid>();
    // Has to come before the loop, which reads the positions that the grid assigns.
    if (grid && grid->IsEnabled()) grid->RepositionIfPending();
    for (const auto& child : parent.ChildList()) {
      if (!child->IsActiveSelf() || child->IsDoomed()) continue;
      // The cell counts even when the child's own tree is left out as restless, so the grid keeps
      // its extent while an item bounces.
      if (grid) Add(toView * CellOf(*child, grid->cell));
      if (!IsRestless(*child)) AddTree(*child, toView * ToParent(*child));
    }
  }

  void AddTree(const SceneObject& object, const Affine& toView) {
    for (const auto& component : object.ComponentList()) {
      const auto* rect = dynamic_cast<const UIRect*>(component.get());
      if (!rect || !rect->IsEnabled()) continue;
      const auto* panel = dynamic_cast<const UIPanel*>(rect);
      // A panel without clipping adds no box of its own, but the objects below it are still
      // measured.
      if (panel && !panel->clip) continue;
      if (const Rect box = rect->LocalBounds(); !box.IsEmpty()) Add(toView * box);
      // A clipping panel stands for all its contents, so nothing beneath it can enlarge the
      // result.
      if (panel) return;
    }
    if (object.ChildCount() > 0) AddChildren(object, toView);
  }

  std::optional<Rect> bounds;
};

}  // namespace

std::optional<Rect> ContentBoundsOf(const SceneObject& object) {
  Measure measure;
  // Starting with the children leaves out the object's own widgets and gives the result in its
  // space.
  measure.AddChildren(object, {});
  return measure.bounds;
}

Vec2 PositionWithin(const SceneObject& ancestor, const SceneObject& descendant) {
  Vec2 position(0);
  // Walks upwards and applies each scale and position on the way, so no inverse is needed. A child
  // at (5, 0) in a parent at (10, 0) with scale 2 ends at (20, 0). If the ancestor is not met, the
  // walk runs on through the root.
  for (const SceneObject* at = &descendant; at && at != &ancestor; at = at->Parent().Get()) {
    position = ToParent(*at) * position;
  }
  return position;
}
