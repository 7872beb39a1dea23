// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "platform/engine/field.h"
#include "platform/engine/scene_object.h"

enum class UIAxis { horizontal, vertical };
BOOST_DESCRIBE_ENUM(UIAxis, horizontal, vertical)

// A point of a rectangle: a pivot, an alignment or the place to hang something on.
enum class UISide { bottomLeft, left, topLeft, top, topRight, right, bottomRight, bottom, center };
BOOST_DESCRIBE_ENUM(UISide, bottomLeft, left, topLeft, top, topRight, right, bottomRight, bottom,
                    center)

// From (0, 0) at the bottom left to (1, 1).
Vec2 FractionOf(UISide side);

// What an anchor holds on to: an object's name, "screen", or by default the nearest ancestor that
// has a widget or a panel (the screen when there is none).
struct AnchorTarget {
  // The target's rectangle in the space of the holder's parent. None while no camera shows it.
  std::optional<Rect> RectFor(const SceneObject& holder) const;

  Ref<SceneObject> object;
  bool screen = false;
};

// Where one edge lies: "RELATIVE ABSOLUTE [TARGET]". Relative runs across the target from 0 (left,
// bottom) to 1 (right, top), and absolute adds units to the right or upwards.
struct EdgeAnchor {
  float relative = 0;
  float absolute = 0;
  AnchorTarget target{};
};

// With both edges of an axis a rectangle stretches; with one it keeps its size and moves.
// As one field: "MARGIN [TARGET]", "X Y [TARGET]" or "LEFT BOTTOM RIGHT TOP [TARGET]".
struct EdgeAnchors {
  static EdgeAnchors Stretch(Vec4 margins = Vec4(0), const AnchorTarget& target = {});
  bool Any() const { return left || bottom || right || top; }

  std::optional<EdgeAnchor> left, bottom, right, top;
};

void ParseField(AnchorTarget& field, std::string_view text, const FieldContext& context);
void ParseField(EdgeAnchor& field, std::string_view text, const FieldContext& context);
void ParseField(EdgeAnchors& field, std::string_view text, const FieldContext& context);
void CopyField(AnchorTarget& to, const AnchorTarget& from, const CopyMap& copies);
void CopyField(std::optional<EdgeAnchor>& to, const std::optional<EdgeAnchor>& from,
               const CopyMap& copies);
