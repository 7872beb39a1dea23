// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "platform/engine/asset.h"
#include "platform/engine/math.h"

enum class Area_Background { TOP, BOTTOM };

// Reads a backdrop's edge to fill the screen beyond it. Lengths are layout units.
struct ColorBackground {
  // The most common colour of a short row, that far in from the edge and from the left.
  static Color CalculateFillColor(const Sprite& spriteBackground, Area_Background area,
                                  int pixelAway, int numColors);
  // The edge's strip, repeated upwards.
  static PicturePtr CreateExtensionBackground(const Sprite& sourceImage, int numPixelsHeight,
                                              Area_Background area, int heightToFill);
  static int CountColor(std::span<const Color> samples, Color color);
  // The first of them on a tie, and black for no samples.
  static Color GetMostCommonColor(std::span<const Color> samples);
};
