// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_image.h"

#include "platform/engine/binder.h"
#include "platform/ui/image_mesh.h"

// Sizes an image from its given size and its picture, and draws it as a mesh chosen by type.
// CurrentSource, which a subclass supplies, feeds both, so size and drawing follow the same
// picture. Size ignores whichever side aspectLock rules out and derives it from the other.
Vec2 UIImage::Size() const {
  const Vec2 given = GivenSize();
  const bool hasWidth = given.x > 0 && aspectLock != AspectLock::fromHeight;
  const bool hasHeight = given.y > 0 && aspectLock != AspectLock::fromWidth;
  if (hasWidth && hasHeight) return given;

  const Vec2 natural = CurrentSource().size;
  if (natural.x <= 0 || natural.y <= 0) return given;
  // A 200 by 100 picture given a width of 50 becomes 50 by 25; given only a height of 80 it
  // becomes 160 by 80.
  if (hasWidth) return {given.x, given.x * natural.y / natural.x};
  return hasHeight ? Vec2(given.y * natural.x / natural.y, given.y) : natural;
}

void UIImage::MakePixelPerfect() {
  // Without a picture the size that was set is kept.
  if (const Source source = CurrentSource(); source.picture) SetSize(source.size);
}

void UIImage::Draw(Canvas& canvas) {
  const Source source = CurrentSource();
  const Rect area = DrawBounds();
  // Checked before any mesh is built, since the cases below use the source's size.
  if (!source.picture || area.IsEmpty() || source.size.x <= 0 || source.size.y <= 0) return;

  ImageMesh mesh(area, source.uv, DrawColor());
  switch (type) {
    case ImageType::automatic:
    case ImageType::sliced:
      mesh.AddSliced(source.size, source.border, borderScale);
      break;
    case ImageType::plain:
      mesh.AddPlain();
      break;
    case ImageType::filled:
      mesh.AddFilled(fillDirection, fillAmount);
      break;
    case ImageType::tiled:
      mesh.AddTiled(source.size * borderScale);
      break;
    case ImageType::contain:
    case ImageType::cover:
      mesh.AddFitted(source.size, type == ImageType::cover);
      break;
  }
  // Comes after the switch so that flipping applies to every type.
  mesh.Mirror(flipX, flipY);
  canvas.Quads(*source.picture, mesh.Vertices(), blend);
}

void UIImage::Bind(Binder& bind) {
  UIWidget::Bind(bind);
  BIND_FIELD(type);
  BIND_FIELD(fillDirection);
  BIND_FIELD(fillAmount);
  BIND_FIELD(borderScale);
  BIND_FIELD(aspectLock);
  BIND_FIELD(flipX);
  BIND_FIELD(flipY);
  BIND_FIELD(blend);
}
