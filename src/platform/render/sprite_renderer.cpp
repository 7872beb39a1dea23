#include "platform/render/sprite_renderer.h"

#include "platform/engine/binder.h"

// Where the sprite stands upright on screen, only the part that shows is drawn: every pixel is then
// what the whole rectangle gave, to the last bit. A turned quad with other corners would round the
// colour of a few pixels along its edges one step apart, so it keeps the whole rectangle.
void SpriteRenderer::Draw(Canvas& canvas) {
  if (!sprite || color.a <= 0 || sprite->drawn.IsEmpty()) return;
  const bool part = canvas.IsUpright();
  Rect uv = part ? sprite->DrawnUv() : sprite->Uv();
  if (flipX) uv = {uv.Right(), uv.y, -uv.width, uv.height};
  if (flipY) uv = {uv.x, uv.Top(), uv.width, -uv.height};
  const Rect bounds = part ? sprite->DrawnBounds() : sprite->Bounds();
  canvas.Quad(*sprite->picture, Flipped(bounds), uv, color, blend);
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
