#include "platform/render/sprite_renderer.h"

#include "platform/engine/binder.h"

void SpriteRenderer::Draw(Canvas& canvas) {
  if (!sprite || color.a <= 0) return;
  Rect uv = sprite->Uv();
  if (flipX) uv = {uv.Right(), uv.y, -uv.width, uv.height};
  if (flipY) uv = {uv.x, uv.Top(), uv.width, -uv.height};
  canvas.Quad(*sprite->picture, LocalBounds(), uv, color, blend);
}

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  Rect bounds = sprite->Bounds();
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
