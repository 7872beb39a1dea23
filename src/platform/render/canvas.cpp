// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/canvas.h"

void Canvas::Quad(const Picture& picture, Rect area, Rect uv, Color color, Blend blend) {
  // The corners run from the bottom left round the edge, as Quads requires; swapping two would
  // make the sides cross.
  const Vertex corners[] = {
      {area.Min(), uv.Min(), color},
      {{area.Right(), area.y}, {uv.Right(), uv.y}, color},
      {area.Max(), uv.Max(), color},
      {{area.x, area.Top()}, {uv.x, uv.Top()}, color},
  };
  Quads(picture, corners, blend);
}

void Canvas::Fill(Rect area, Color color) {
  Quad(*Picture::White(), area, {0, 0, 1, 1}, color);
}

float Canvas::PixelsPerUnit() const {
  // Takes the longer of the two axes, so a stretch of 2 by 3 gives 3. Measuring their lengths
  // keeps a turn from changing the result.
  return std::max(std::hypot(localToScreen.xAxis.x, localToScreen.xAxis.y),
                  std::hypot(localToScreen.yAxis.x, localToScreen.yAxis.y));
}
