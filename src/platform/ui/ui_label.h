// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/render/text/font.h"
#include "platform/ui/ui_widget.h"

struct TextFormat;
struct TextLayout;

// Text. It wraps at its width and shrinks until it fits its box. With height 0 it grows downwards
// instead (give it a top pivot), and with no size at all it is as large as its text.
// "[rrggbb]" starts a colour and "[-]" ends it.
// Fields: those of UIWidget, text, fontSize, weight, align, maxLines, lineHeight, shrink, markup,
// outline, outlineColor, shadow, shadowColor.
class UILabel : public UIWidget {
 public:
  // Makes a name that a player typed safe to put into a text with markup.
  static std::string Escape(std::string_view text);

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // For what a player typed: turns the markup off.
  void SetPlainText(std::string text);

  Vec2 Size() const override;
  // The size that the text takes up.
  Vec2 PrintedSize() const;
  TextFormat Format() const;
  // Made anew only when the text, the style or the box has changed.
  std::shared_ptr<const TextLayout> Layout() const;
  // The top left corner of the layout, in the object's space.
  Vec2 TextOrigin() const;
  // Where the text is printed, in the world, which may reach beyond the label's box.
  Rect PrintedBounds() const;

  std::string VisibleText() const override;
  void Draw(Canvas& canvas) override;
  void Bind(Binder& bind) override;

  float fontSize = 24;
  FontWeight weight = FontWeight::heavy;
  std::optional<UISide> align;  // of the text within the box; by default as the pivot
  int maxLines = 0;             // 0 is any number
  float lineHeight = 1.35f;     // in font sizes
  bool shrink = true;
  bool markup = true;
  float outline = 0;  // its width in units
  Color outlineColor = Color::Rgb(0x2b2147);
  Vec2 shadow{0};  // its offset
  Color shadowColor = Color::Rgb(0x2b2147);

 private:
  std::string text_;
  mutable std::shared_ptr<const TextLayout> layout_;
};
