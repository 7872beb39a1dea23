// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/render/camera.h"
#include "platform/render/collider.h"

// A renderer or a collider as one camera sees it in this frame.
template <class T>
struct Seen {
  T* visual;
  Camera* camera;
  float alpha;
  std::optional<Rect> clip;  // in the world
  // The world of its object, read as it was seen. Drawing reads it here, since by then the walk has
  // long left the object's memory.
  Affine world;

  // Its box on screen, less what is clipped or off screen.
  Rect ScreenBounds() const;
};

// Both are ordered from the bottom up, as visual.h describes.
std::vector<Seen<Renderer>> SeenRenderers();
std::vector<Seen<Collider>> SeenColliders();

// The colliders under a screen point from the top down, as far as the first that is not
// pass-through.
std::vector<Seen<Collider>> HitTest(Vec2 screenPoint);

// Paints the whole frame.
void DrawScene(Canvas& canvas);
