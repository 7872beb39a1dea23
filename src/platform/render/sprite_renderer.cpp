// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/sprite_renderer.h"

#include "platform/engine/binder.h"

// Only the part of the sprite that shows is drawn, flipped as the whole would be. Around it lies
// enough transparent margin that every pixel is what the whole rectangle gave, within the rounding
// of the texture's coordinates at other corners: one step of a channel on a few edge pixels.
void SpriteRenderer::Draw(Canvas& canvas) {
  if (!sprite || color.a <= 0 || sprite->drawn.IsEmpty()) return;
  const bool part = canvas.drawsShownParts;
  Rect uv = part ? sprite->DrawnUv() : sprite->Uv();
  if (flipX) uv = {uv.Right(), uv.y, -uv.width, uv.height};
  if (flipY) uv = {uv.x, uv.Top(), uv.width, -uv.height};
  canvas.Quad(*sprite->picture, Flipped(part ? sprite->DrawnBounds() : sprite->Bounds()), uv, color,
              blend);
}

Rect SpriteRenderer::LocalBounds() const {
  return sprite ? Flipped(sprite->Bounds()) : Rect{};
}

Rect SpriteRenderer::Flipped(Rect bounds) const {
  if (flipX) bounds.x = -bounds.Right();
  if (flipY) bounds.y = -bounds.Top();
  return bounds;
}

void SpriteRenderer::Bind(Binder& bind) {
  Renderer::Bind(bind);
  BIND_OPTIONAL(sprite);
  BIND_FIELD(color);
  BIND_FIELD(blend);
  BIND_FIELD(flipX);
  BIND_FIELD(flipY);
}

REGISTER_COMPONENT(SpriteRenderer);
