// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_texture.h"

#include "platform/engine/binder.h"

// Gives UIImage the picture, its uv part and that part's size, using absolute extents so that a
// negative uv width or height still gives a positive size.
UIImage::Source UITexture::CurrentSource() const {
  if (!picture) return {};
  return {picture.get(), uv, picture->Size() * Vec2(std::abs(uv.width), std::abs(uv.height))};
}

void UITexture::Bind(Binder& bind) {
  UIImage::Bind(bind);
  BIND_OPTIONAL(picture);
  BIND_FIELD(uv);
}

REGISTER_COMPONENT(UITexture);
