// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/render/text/font.h"
#include "platform/render/text/markup.h"

// Everything besides the text that decides where its characters go.
struct TextFormat {
  float fontSize = 24;
  FontWeight weight = FontWeight::heavy;
  Vec2 box{0};  // 0 is no limit
  int maxLines = 0;
  float lineHeight = 1.35f;
  float align = 0;  // of the lines among each other, from 0 (left) to 1 (right)
  bool shrink = true;
  bool markup = true;

  bool operator==(const TextFormat&) const = default;
};

// A text broken into lines by the rules of Japanese print, and shrunk to fit its box.
struct TextLayout {
  struct Placed : StyledCharacter {
    int line;
    float x;
    float advance;
  };

  TextLayout(std::string text, const TextFormat& format);

  // Both go down from 0 at the top.
  float LineTop(int line) const { return -static_cast<float>(line) * fontSize * format.lineHeight; }
  float Baseline(int line) const;

  std::string text;
  TextFormat format;
  std::vector<Placed> characters;  // line breaks too
  float fontSize;                  // after shrinking
  int lineCount = 0;
  Vec2 size{0};
};
