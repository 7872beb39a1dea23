// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/stage/color_background.h"

#include "platform/engine/picture.h"
#include "platform/engine/sprite.h"

namespace {

// The part of the requested height that the repeated strip must cover. For a height of 10 units
// that is 8 at the top and 5 at the bottom.
constexpr float kTopShareOfHeight = 0.8f;
constexpr float kBottomShareOfHeight = 0.5f;

int Pixels(float units) {
  return static_cast<int>(units * kPixelsPerUnit);
}

}  // namespace

Color ColorBackground::CalculateFillColor(const Sprite& spriteBackground, Area_Background area,
                                          int pixelAway, int numColors) {
  const Rect& rect = spriteBackground.rect;
  const int inset = pixelAway * kPixelsPerUnit;
  // Rows count upwards, so the inset goes down from the top edge and up from the bottom one.
  const int y = area == Area_Background::TOP ? Pixels(rect.Top()) - inset : Pixels(rect.y) + inset;
  std::vector<Color> samples;
  for (int i = 0; i < numColors; ++i) {
    // Samples lie one layout unit apart, not one pixel: a pixelAway of 2 with three colours reads
    // 2, 3 and 4 units from the left edge.
    samples.push_back(
        spriteBackground.picture->GetPixel(Pixels(rect.x) + inset + i * kPixelsPerUnit, y));
  }
  return GetMostCommonColor(samples);
}

PicturePtr ColorBackground::CreateExtensionBackground(const Sprite& sourceImage,
                                                      int numPixelsHeight, Area_Background area,
                                                      int heightToFill) {
  const Rect& rect = sourceImage.rect;
  const bool isTop = area == Area_Background::TOP;
  const int stripHeight = std::max(1, numPixelsHeight);
  const float toFill =
      static_cast<float>(heightToFill) * (isTop ? kTopShareOfHeight : kBottomShareOfHeight);
  // Rounding up keeps the strips whole, so they may reach past toFill: 8 units from strips of 3
  // take 3 copies, 9 units high.
  const int copies =
      std::max(1, static_cast<int>(std::ceil(toFill / static_cast<float>(stripHeight))));
  const int stripRows = stripHeight * kPixelsPerUnit;
  const int firstRow = isTop ? Pixels(rect.Top()) - stripRows : Pixels(rect.y);

  auto extension = std::make_shared<Picture>(Pixels(rect.width), stripRows * copies);
  for (int y = 0; y < extension->PixelHeight(); ++y) {
    for (int x = 0; x < extension->PixelWidth(); ++x) {
      // The modulo starts each copy again at the strip's lowest row, so copies are stacked the
      // same way up.
      extension->SetPixel(
          x, y, sourceImage.picture->GetPixel(Pixels(rect.x) + x, firstRow + y % stripRows));
    }
  }
  return extension;
}

int ColorBackground::CountColor(std::span<const Color> samples, Color color) {
  return static_cast<int>(std::ranges::count(samples, color));
}

Color ColorBackground::GetMostCommonColor(std::span<const Color> samples) {
  // std::ranges::max must not be given an empty range.
  if (samples.empty()) return Color::Black();
  return std::ranges::max(samples, {}, [&](Color color) { return CountColor(samples, color); });
}
