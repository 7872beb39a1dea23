// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/sprite.h"
#include "platform/render/canvas.h"
#include "platform/ui/ui_widget.h"

// "automatic" is sliced for a sprite with a border and plain otherwise. "contain" and "cover" keep
// the picture's shape: whole within the box, or filling the box and cropped.
enum class ImageType { automatic, plain, sliced, filled, tiled, contain, cover };
BOOST_DESCRIBE_ENUM(ImageType, automatic, plain, sliced, filled, tiled, contain, cover)

// The way in which a fill or a bar grows. The last two start at twelve o'clock.
enum class FillDirection { right, left, up, down, clockwise, anticlockwise };
BOOST_DESCRIBE_ENUM(FillDirection, right, left, up, down, clockwise, anticlockwise)

enum class AspectLock { none, fromWidth, fromHeight };
BOOST_DESCRIBE_ENUM(AspectLock, none, fromWidth, fromHeight)

// What sprites and textures share. Without a size it is as large as its picture, and with only a
// width or a height it keeps the picture's shape.
// Fields: those of UIWidget, type, fillDirection, fillAmount, borderScale, aspectLock, flipX,
// flipY, blend.
class UIImage : public UIWidget {
 public:
  Vec2 Size() const override;
  // Takes the picture's own size.
  void MakePixelPerfect();

  void Draw(Canvas& canvas) override;
  void Bind(Binder& bind) override;

  ImageType type = ImageType::automatic;
  FillDirection fillDirection = FillDirection::right;
  float fillAmount = 1;
  float borderScale = 1;  // of the slices' borders and of tiles
  AspectLock aspectLock = AspectLock::none;
  bool flipX = false;
  bool flipY = false;
  Blend blend = Blend::normal;

 protected:
  struct Source {
    const Picture* picture = nullptr;
    Rect uv{};
    Vec2 size{0};
    Vec4 border{0};
  };

  virtual Source CurrentSource() const = 0;
};
