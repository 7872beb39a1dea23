// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/math.h"

class SceneObject;

// Where the guide's hole and arrow may stand: inside the window, and with the arrow off other
// controls and their words (their labels, and the pictures of words such as a card's "編成中").
namespace GuidePlacement {

// The reach of the hole's gold frame beyond its edge.
inline constexpr float kFrame = 7;

// The part of the world that the window shows around the object.
Rect Window(const SceneObject& object);

// The hole, in its parent's space, cut to what of it the window shows with its frame.
Rect InWindow(Rect hole, const SceneObject& parent);

// Where the arrow bounces, in the hole's space, which way it is turned and how large it is drawn.
struct ArrowPlace {
  Vec2 from;
  Vec2 to;
  float rotation = 0;
  float scale = 1;
};

// The first place at which the arrow touches no control or words outside the hole (`opening`, in
// the world) and the guide, and stays in the window: on the side that the step names, from the
// longest bounce down to none and moved along the hole's edge as far as half its length, at full
// size and then smaller; then so on the other side, and then beside the hole. The step's side with
// the whole bounce when none is clear.
ArrowPlace ClearPlace(SceneObject& arrow, Vec2 holeSize, const Rect& opening,
                      const SceneObject& guide, float most);

// Whether the arrow at that place touches no control or words outside the hole and stays in the
// window.
bool IsClear(SceneObject& arrow, const ArrowPlace& place, const Rect& opening,
             const SceneObject& guide);

// The box that the arrow's picture sweeps in its whole bounce, in the world.
Rect Sweep(SceneObject& arrow, const ArrowPlace& place);

}  // namespace GuidePlacement
