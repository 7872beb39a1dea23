// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <optional>
#include <span>
#include <vector>

#include "platform/render/canvas.h"

// Whether SDL's software renderer copies the quad as a rectangle: upright, with the picture
// upright in it and one colour. Such a quad can also be cut along its edges without a change.
bool IsCopiedWhole(std::span<const SDL_Vertex> quad);

// Whether every corner's colour leaves the picture as opaque as it is, in premultiplied colour.
bool KeepsOpacity(std::span<const SDL_Vertex> quad);

// The part of a quad of the picture, halved level times, where the picture is certainly opaque:
// within a solid part of it and as far inside its edges as filtering and halving read. In
// fractions of the picture from its bottom left, as the quad's uv; none when there is no such part.
std::optional<Rect> OpaqueUv(const Picture& picture, int level, std::span<const Vertex> quad);

// Leaves out of a frame what its opaque quads hide. Walking from the front, it keeps which screen
// pixels are already covered: a quad whose corners are opaque, in normal blending, covers the
// pixels whose centres lie within its opaque part and its clip; a turned one, the pixels of the
// largest upright rectangle within that part. A quad whose pixels are all covered is hidden,
// whatever its shape. An upright one of one colour loses the rows and columns of covered pixels
// along its edges, its texture staying where it was. So no pixel that shows changes, but where
// the texture's coordinates at the new corners of a cut quad round apart.
class HiddenQuads {
 public:
  struct Quad {
    SDL_Vertex* corners;  // four, round its edge, in pixels from the top left of the screen
    Rect clip;            // in the same pixels, whole ones
    // In the coordinates of the corners' texture, where the picture is certainly opaque.
    std::optional<Rect> opaque;
    bool hidden = false;
  };

  // The quads in the order in which they are drawn. Marks those that are hidden and cuts others.
  void Find(Vec2 screen, std::span<Quad> quads);

  // On screen, from a corner along two edges.
  struct Parallelogram {
    Vec2 at, across, up;
  };

 private:
  // Pixels from the top left, right and bottom exclusive.
  struct Pixels {
    int left, top, right, bottom;
    bool IsEmpty() const { return left >= right || top >= bottom; }
  };

  Pixels Touched(Rect area, Rect clip) const;
  Pixels Within(Rect area, Rect clip) const;
  bool IsCovered(Pixels pixels);
  void Cover(const Quad& quad);
  void CoverTurned(const Quad& quad);
  void Cut(Quad& quad, Pixels shown);
  template <class Visit>
  bool ForEachTile(Pixels pixels, Visit visit);

  int columns_ = 0;
  int rows_ = 0;
  Rect screen_;
  // A bit for each pixel of a tile of 8 by 8, row after row: whether it is covered.
  std::vector<std::uint64_t> covered_;
};
