// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/binder.h"

// How the screen is filled beyond a backdrop's edge: with a colour or with a strip of the picture.
enum class TypeBackgroundExtenstion { GENERATE_COLOR, REPEAT_IMAGE };
BOOST_DESCRIBE_ENUM(TypeBackgroundExtenstion, GENERATE_COLOR, REPEAT_IMAGE)

// The settings of one stage backdrop.
struct BackgroundExtension {
  void Bind(Binder& bind) {
    BIND_FIELD(backgroundExtTop);
    BIND_FIELD(backgroundExtBottom);
    BIND_FIELD(hasSky);
    BIND_FIELD(numColors);
    BIND_FIELD(numPixelsShift);
    BIND_FIELD(pixelsTop);
    BIND_FIELD(pixelsBottom);
    BIND_FIELD(percentageAppearenceObject);
  }

  TypeBackgroundExtenstion backgroundExtTop = TypeBackgroundExtenstion::GENERATE_COLOR;
  TypeBackgroundExtenstion backgroundExtBottom = TypeBackgroundExtenstion::GENERATE_COLOR;
  bool hasSky = false;
  int numColors = 0;       // the edge pixels that a colour fill samples
  int numPixelsShift = 0;  // how far from the edge it samples them
  int pixelsTop = 0;       // the heights of the repeated strips
  int pixelsBottom = 0;
  std::vector<int> percentageAppearenceObject;  // for each layer of random objects, from 1
};
