// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/text/text_painter.h"

namespace {

// Draws each character of a layout as a quad with its glyph. The constructor settles once at which
// pixel size glyphs are rendered and whether they can sit on the screen's pixel grid; Paint and
// PaintBehind then send the characters through PaintOne. Canvas and layout are held by reference,
// so both must outlive the painter, and the canvas's localToScreen must not change between
// construction and painting.
constexpr int kLargestPixelSize = 256;
constexpr float kNegligible = 1e-3f;
// In doublings. Glyphs look better scaled down than up.
constexpr float kPreferenceForLarger = 0.2f;

// The camera's own scale times a power of two, so that a text that is being scaled by a tween does
// not ask for new glyphs in every frame.
float RasterScale(const Canvas& canvas) {
  const float camera = std::max(canvas.worldToScreen.xAxis.x, kNegligible);
  const float doublings = std::log2(std::max(canvas.PixelsPerUnit() / camera, kNegligible));
  // At 1.3 times the camera's scale, log2 gives 0.38, which with 0.2 added rounds to 1: glyphs are
  // made at twice the camera's scale and drawn smaller. At 1.2 times it rounds to 0 and they are
  // drawn larger.
  return camera * std::exp2(std::round(doublings + kPreferenceForLarger));
}

bool IsPlainScale(const Affine& mapping, float scale) {
  return std::abs(mapping.xAxis.x - scale) < kNegligible &&
         std::abs(mapping.yAxis.y - scale) < kNegligible && std::abs(mapping.xAxis.y) < kNegligible;
}

}  // namespace

TextPainter::TextPainter(Canvas& canvas, const TextLayout& layout, Vec2 origin)
    : canvas_(canvas),
      layout_(layout),
      origin_(origin),
      screenToLocal_(canvas.localToScreen.Inverse()) {
  const float scale = RasterScale(canvas);
  const auto wanted = static_cast<int>(std::lround(layout.fontSize * scale));
  pixelSize_ = std::clamp(wanted, 1, kLargestPixelSize);
  onPixelGrid_ = pixelSize_ == wanted && IsPlainScale(canvas.localToScreen, scale);
  // On the grid one glyph pixel is one screen pixel, even if the size was rounded. Off it the
  // picture is stretched to the font size: 300 units at scale 1 are held to 256 pixels, which
  // gives 256 / 300 pixels per unit.
  pixelsPerUnit_ = onPixelGrid_ ? scale : static_cast<float>(pixelSize_) / layout.fontSize;
  if (canvas.clip) visible_ = screenToLocal_ * *canvas.clip;
}

void TextPainter::Paint(Color color, Color tint) const {
  for (const TextLayout::Placed& placed : layout_.characters) {
    PaintOne(placed, placed.color.value_or(color) * tint, 0, Vec2(0));
  }
}

void TextPainter::PaintBehind(Color color, float growth, Vec2 offset) const {
  for (const TextLayout::Placed& placed : layout_.characters) {
    PaintOne(placed, color, growth, offset);
  }
}

void TextPainter::PaintOne(const TextLayout::Placed& placed, Color color, float growth,
                           Vec2 offset) const {
  Vec2 pen = origin_ + offset + Vec2(placed.x, layout_.Baseline(placed.line));
  const Rect reach = Rect::Around(pen, Vec2(2 * (layout_.fontSize + growth)));
  if (visible_ && !visible_->Overlaps(reach)) return;
  const Glyph glyph =
      Font::Render(placed.character, layout_.format.weight, pixelSize_, growth * pixelsPerUnit_);
  if (!glyph.picture) return;

  if (onPixelGrid_) {
    const Vec2 onScreen = canvas_.localToScreen * pen;
    // The pen is rounded in screen pixels and brought back, since the quad's area is in local
    // space.
    pen = screenToLocal_ * Vec2(std::round(onScreen.x), std::round(onScreen.y));
  }
  const Rect area = Rect::FromCorners(pen + glyph.box.Min() / pixelsPerUnit_,
                                      pen + glyph.box.Max() / pixelsPerUnit_);
  canvas_.Quad(*glyph.picture, area, {0, 0, 1, 1}, color);
}
