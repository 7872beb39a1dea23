// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/anchors.h"

#include "platform/render/camera.h"
#include "platform/ui/ui_panel.h"

namespace {

// Splits "1 -12 Title" into its numbers and its target.
std::vector<float> ParseAnchor(std::string_view text, AnchorTarget& target,
                               const FieldContext& context) {
  // In "1 -12 Title" the name begins at the T. Text without a name leaves the target part empty. A
  // target's name cannot begin with a digit, sign, dot or space, since those are taken as part of
  // the numbers.
  const size_t name = std::min(text.find_first_not_of("0123456789+-. "), text.size());
  ParseField(target, text.substr(name), context);
  return ParseNumbers(text.substr(0, name));
}

Ref<SceneObject> NearestRectAbove(const SceneObject& holder) {
  // The search starts at the parent, so the holder's own widget is not its target.
  Ref<SceneObject> ancestor = holder.Parent();
  while (ancestor && !ancestor->Get<UIRect>()) ancestor = ancestor->Parent();
  return ancestor;
}

// What lies inside a scroll view holds on to the window as it was before scrolling, and so scrolls.
Rect BoundsSeenFrom(const SceneObject& target, const SceneObject& holder) {
  const Ref<UIRect> rect = UIRect::On(target);
  if (!rect) return {};
  // The qualified call bypasses any override of LocalBounds in a derived widget.
  if (holder.IsWithin(target)) return rect->UIRect::LocalBounds();
  // Brings the target's own anchors up to date first, so that the holder does not follow an
  // outdated rectangle.
  rect->UpdateAnchors();
  return rect->LocalBounds();
}

}  // namespace

Vec2 FractionOf(UISide side) {
  // The entries follow the order of UISide and have to change together with it.
  static const std::array<Vec2, 9> kFractions = {
      {{0, 0}, {0, 0.5}, {0, 1}, {0.5, 1}, {1, 1}, {1, 0.5}, {1, 0}, {0.5, 0}, {0.5, 0.5}}};
  return kFractions.at(static_cast<size_t>(side));
}

std::optional<Rect> AnchorTarget::RectFor(const SceneObject& holder) const {
  const Ref<SceneObject> parent = holder.Parent();
  const auto fromWorld = [&] { return parent ? parent->WorldToLocal() : Affine{}; };
  // For the screen the object is null, which leads to the camera below. An object reference that
  // is null without the screen flag falls back to the nearest ancestor.
  const Ref<SceneObject> target = object || screen ? object : NearestRectAbove(holder);
  if (!target) {
    const Ref<Camera> camera = Camera::Showing(holder);
    return camera ? std::optional(fromWorld() * camera->View()) : std::nullopt;
  }
  const Rect bounds = BoundsSeenFrom(*target, holder);
  // The parent's bounds are already in the space asked for, so the way through the world is
  // skipped.
  return target == parent ? bounds : fromWorld() * target->LocalToWorld() * bounds;
}

EdgeAnchors EdgeAnchors::Stretch(Vec4 margins, const AnchorTarget& target) {
  // Positive margins point inwards on all four sides: with a margin of 10 on a target 100 wide,
  // the left edge lies at 10 and the right edge at 90.
  return {EdgeAnchor{0, margins[0], target}, EdgeAnchor{0, margins[1], target},
          EdgeAnchor{1, -margins[2], target}, EdgeAnchor{1, -margins[3], target}};
}

void ParseField(AnchorTarget& field, std::string_view text, const FieldContext& context) {
  // Assigning the whole struct also drops an object left from an earlier value.
  field = {.screen = text == "screen"};
  if (!field.screen) ParseField(field.object, text, context);
}

void ParseField(EdgeAnchor& field, std::string_view text, const FieldContext& context) {
  const std::vector<float> numbers = ParseAnchor(text, field.target, context);
  if (numbers.size() != 2) throw std::invalid_argument("expected RELATIVE ABSOLUTE [TARGET]");
  field.relative = numbers[0];
  field.absolute = numbers[1];
}

void ParseField(EdgeAnchors& field, std::string_view text, const FieldContext& context) {
  if (text.empty()) {
    field = {};
    return;
  }
  AnchorTarget target;
  const std::vector<float> numbers = ParseAnchor(text, target, context);
  // The test for empty comes first because a remainder by zero is undefined. Three numbers fail,
  // as 4 % 3 is 1.
  if (numbers.empty() || Vec4::length() % numbers.size() != 0) {
    throw std::invalid_argument("expected one, two or four margins");
  }
  Vec4 margins;
  // Two numbers alternate: left and right take the first, bottom and top the second.
  for (int side = 0; side < Vec4::length(); ++side) margins[side] = numbers[side % numbers.size()];
  field = EdgeAnchors::Stretch(margins, target);
}

void CopyField(AnchorTarget& to, const AnchorTarget& from, const CopyMap& copies) {
  to.screen = from.screen;
  CopyField(to.object, from.object, copies);
}

void CopyField(std::optional<EdgeAnchor>& to, const std::optional<EdgeAnchor>& from,
               const CopyMap& copies) {
  // The plain assignment makes the optional hold a value, or empties it, before the target inside
  // is copied again with the copy map.
  to = from;
  if (from) CopyField(to->target, from->target, copies);
}
