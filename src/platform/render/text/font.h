// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>

#include "platform/engine/asset.h"
#include "platform/engine/math.h"

enum class FontWeight { medium, bold, heavy, black };
BOOST_DESCRIBE_ENUM(FontWeight, medium, bold, heavy, black)

// One character in white, at one size in pixels.
struct Glyph {
  PicturePtr picture;  // none for a blank
  Rect box;            // in pixels from the pen on the baseline
};

// The game's typeface, with a second one for the characters that it lacks.
class Font {
 public:
  static bool Has(char32_t character);
  // As a fraction of the font size. Nothing is rasterised for it.
  static float Advance(char32_t character, FontWeight weight);
  // With an outline, the glyph is grown by that many pixels on every side.
  static Glyph Render(char32_t character, FontWeight weight, int pixelSize, float outline = 0);
  // For text drawn where the engine does not run.
  static const char* File(FontWeight weight);
};
