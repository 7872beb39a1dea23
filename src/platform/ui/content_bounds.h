// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "platform/engine/scene_object.h"

// The box around the shown widgets and grid cells below an object, in its space. Grids that are
// waiting to be laid out are laid out first.
std::optional<Rect> ContentBoundsOf(const SceneObject& object);

// A descendant's position in an ancestor's space, also while that is scaled to nothing.
Vec2 PositionWithin(const SceneObject& ancestor, const SceneObject& descendant);
