// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_label.h"

#include "platform/engine/binder.h"
#include "platform/render/text/text_painter.h"

// Turns a string and its style fields into a text layout, from which the label's measured size,
// its place in the box and its drawing follow. Format gathers the fields and Layout compares them
// with the cached result, so a field can be written directly without telling the label. The
// measuring and drawing methods go through Layout, and the first of them to run after a change
// pays for the rebuild.
std::string UILabel::Escape(std::string_view text) {
  return EscapeMarkup(text);
}

void UILabel::SetPlainText(std::string text) {
  markup = false;
  SetText(std::move(text));
}

Vec2 UILabel::Size() const {
  const Vec2 given = GivenSize();
  // With both axes given no layout is needed. A given 200 by 0 around text that prints 180 by 65
  // yields 200 by 65.
  return given.x > 0 && given.y > 0 ? given : SizeOr(PrintedSize());
}

Vec2 UILabel::PrintedSize() const {
  return Layout()->size;
}

TextFormat UILabel::Format() const {
  const float lineAlign = FractionOf(align.value_or(pivot)).x;
  // Passes GivenSize and not Size, because Size may ask for PrintedSize, which needs the Layout
  // that is being described here.
  return {fontSize, weight, GivenSize(), maxLines, lineHeight, lineAlign, shrink, markup};
}

std::shared_ptr<const TextLayout> UILabel::Layout() const {
  const TextFormat format = Format();
  if (!layout_ || layout_->format != format || layout_->text != text_) {
    // Replaces the layout instead of editing it, so a caller that still holds the old pointer
    // keeps a consistent one.
    layout_ = std::make_shared<TextLayout>(text_, format);
  }
  return layout_;
}

Vec2 UILabel::TextOrigin() const {
  const Rect box = LocalBounds();
  const Vec2 printed = PrintedSize();
  // The spare room is shared out by the alignment fraction, then the printed height lifts the
  // point from the lower to the upper corner. A box from (-100, -30) sized 200 by 60, with text of
  // 120 by 40 and fractions of 0.5, gives (-60, -20) and then (-60, 20). Text larger than the box
  // makes the spare room negative and spills over.
  return box.Min() + (box.Size() - printed) * FractionOf(align.value_or(pivot)) +
         Vec2(0, printed.y);
}

Rect UILabel::PrintedBounds() const {
  const Vec2 size = PrintedSize();
  const Vec2 corner = TextOrigin();
  return Owner().LocalToWorld() * Rect{corner.x, corner.y - size.y, size.x, size.y};
}

std::string UILabel::VisibleText() const {
  return markup ? StripMarkup(text_) : text_;
}

void UILabel::Draw(Canvas& canvas) {
  if (text_.empty()) return;
  const auto layout = Layout();
  const TextPainter painter(canvas, *layout, TextOrigin());
  // The outline shrinks along with the text: width 2 at fontSize 24 becomes 1 when the layout
  // settled on 12.
  const float growth = outline * layout->fontSize / fontSize;
  // Painted from back to front: shadow, outline, text. The shadow takes the same growth, so it
  // matches the outlined shape.
  if (shadow != Vec2(0)) painter.PaintBehind(shadowColor * tint, growth, shadow);
  if (outline > 0) painter.PaintBehind(outlineColor * tint, growth, Vec2(0));
  painter.Paint(color.WithAlpha(1), tint);
}

void UILabel::Bind(Binder& bind) {
  UIWidget::Bind(bind);
  bind.Optional("text", text_);
  BIND_FIELD(fontSize);
  BIND_FIELD(weight);
  BIND_FIELD(align);
  BIND_FIELD(maxLines);
  BIND_FIELD(lineHeight);
  BIND_FIELD(shrink);
  BIND_FIELD(markup);
  BIND_FIELD(outline);
  BIND_FIELD(outlineColor);
  BIND_FIELD(shadow);
  BIND_FIELD(shadowColor);
}

REGISTER_COMPONENT(UILabel);
