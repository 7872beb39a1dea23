// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/image_effecter.h"

namespace {

// A copy of `base` in which each pixel is combined with the one of `over` that is stretched onto
// it.
template <class Combine>
PicturePtr Overlay(const Picture& base, const Picture& over, Combine combine) {
  const PicturePtr stretched = ImageEffecter::CopyTexture(over);
  stretched->ResizeNearest(base.PixelWidth(), base.PixelHeight());
  const PicturePtr result = ImageEffecter::CopyTexture(base);
  const auto pixels = result->EditPixels();
  std::ranges::transform(pixels, stretched->Pixels(), pixels.begin(),
                         [&](Pixel under, Pixel above) {
                           return Pixel::From(combine(under.ToColor(), above.ToColor()));
                         });
  return result;
}

}  // namespace

PicturePtr ImageEffecter::CopyTexture(const Picture& srcTex) {
  const auto copy = std::make_shared<Picture>(srcTex.PixelWidth(), srcTex.PixelHeight());
  std::ranges::copy(srcTex.Pixels(), copy->EditPixels().begin());
  return copy;
}

PicturePtr ImageEffecter::AlphaStamp(const Picture& srcTex, const Picture& stampTex) {
  return Overlay(srcTex, stampTex,
                 [](Color source, Color stamp) { return source.WithAlpha(source.a * stamp.a); });
}

PicturePtr ImageEffecter::MergeTexture(const Picture& originTex, const Picture& srcTex) {
  return Overlay(originTex, srcTex, [](Color origin, Color overlay) {
    const float through = 1 - overlay.a;
    return (overlay * overlay.a + origin * through).WithAlpha(overlay.a + origin.a * through);
  });
}

// The square is read from the lower left, and a pixel stays when its corner lies within the radius
// of the square's centre.
PicturePtr ImageEffecter::CalculateTexture(const Picture& srcTex, float radius) {
  const int side = srcTex.PixelHeight();
  if (side > srcTex.PixelWidth()) throw std::invalid_argument("the picture is taller than wide");
  const float center = static_cast<float>(side) * 0.5f;
  const auto result = std::make_shared<Picture>(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float dx = static_cast<float>(x) - center;
      const float dy = static_cast<float>(y) - center;
      if (radius * radius >= dy * dy + dx * dx) result->SetPixel(x, y, srcTex.GetPixel(x, y));
    }
  }
  return result;
}

PicturePtr ImageEffecter::CalculateTexture(const Picture& srcTex) {
  return CalculateTexture(srcTex, static_cast<float>(srcTex.PixelWidth() / 2));
}
