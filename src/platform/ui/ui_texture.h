// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_image.h"

// Shows a picture, or a part of it; nothing while it has none.
// Fields: those of UIImage, picture, uv.
class UITexture : public UIImage {
 public:
  void Bind(Binder& bind) override;

  PicturePtr picture;
  Rect uv{0, 0, 1, 1};

 private:
  Source CurrentSource() const override;
};
