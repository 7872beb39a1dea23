// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_grid.h"

#include "platform/engine/binder.h"
#include "platform/ui/layout_pass.h"

// Lays out the shown children of an object in lines of cells, in child order. Hidden and doomed
// children take no cell, and the index functions count the same way, so an index matches a cell.
// Reposition works at once, whereas pending_ puts the work off until the grids step of layout or
// until someone calls RepositionIfPending first.
std::vector<Ref<SceneObject>> ShownChildren(const SceneObject& parent) {
  std::vector<Ref<SceneObject>> children = parent.Children();
  std::erase_if(children,
                [](const auto& child) { return !child->IsActiveSelf() || child->IsDoomed(); });
  return children;
}

void UIGrid::OnCreate() {
  JoinLayout(*this, LayoutStep::kGrids, [this] { RepositionIfPending(); });
}

void UIGrid::RepositionIfPending() {
  if (std::exchange(pending_, false)) Reposition();
}

void UIGrid::Reposition() {
  const std::vector<Ref<SceneObject>> items = Items();
  const auto count = static_cast<int>(items.size());
  if (count == 0) return;
  // Capped by the count, so that a short single line is still aligned by its real length.
  const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
  const auto cellAt = [&](int along, int line) {
    return (arrangement == UIAxis::horizontal ? Vec2(along, -line) : Vec2(line, -along)) * cell;
  };

  // Seven items at three per line with cells of 100 have their last cell at (200, -200). A centre
  // pivot makes the origin (100, -100), so the first item lands at (-100, 100). The y fraction is
  // reversed because lines run downwards from zero.
  const Vec2 lastCell = cellAt(perLine - 1, (count - 1) / perLine);
  const Vec2 origin = lastCell * Vec2(FractionOf(pivot).x, 1 - FractionOf(pivot).y);
  for (int i = 0; i < count; ++i) {
    items[i]->SetLocalPosition(cellAt(i % perLine, i / perLine) - origin);
  }
}

std::vector<Ref<SceneObject>> UIGrid::Items() const {
  return ShownChildren(Owner());
}

int UIGrid::IndexOf(const Ref<SceneObject>& item) const {
  return IndexAmongShown(Owner(), item);
}

int IndexAmongShown(const SceneObject& parent, const Ref<SceneObject>& child) {
  const std::vector<Ref<SceneObject>> children = ShownChildren(parent);
  const auto match = std::ranges::find(children, child);
  return match == children.end() ? -1 : static_cast<int>(match - children.begin());
}

void UIGrid::Bind(Binder& bind) {
  BIND_FIELD(arrangement);
  BIND_FIELD(cell);
  BIND_FIELD(maxPerLine);
  BIND_FIELD(pivot);
  BIND_METHOD(Reposition);
}

REGISTER_COMPONENT(UIGrid);
