// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/picture.h"

// Pixel work on pictures. Every result is a new picture.
struct ImageEffecter {
  static PicturePtr CopyTexture(const Picture& srcTex);
  // The source, with its alpha multiplied by that of the stamp stretched over it.
  static PicturePtr AlphaStamp(const Picture& srcTex, const Picture& stampTex);
  // srcTex stretched over originTex.
  static PicturePtr MergeTexture(const Picture& originTex, const Picture& srcTex);
  // The square at the source's left, cleared outside a circle. The radius is in pixels, and half
  // the width by default. A picture taller than wide is refused.
  static PicturePtr CalculateTexture(const Picture& srcTex, float radius);
  static PicturePtr CalculateTexture(const Picture& srcTex);
};
