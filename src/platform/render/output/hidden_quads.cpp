// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/output/hidden_quads.h"

namespace {

constexpr size_t kCorners = 4;
constexpr std::uint8_t kOpaque = SDL_ALPHA_OPAQUE;
constexpr int kTile = 8;       // pixels across a tile of the grid, whose 64 bits are its pixels
constexpr float kHalf = 0.5f;  // from a pixel's corner to its centre
// How far inside an edge a pixel's centre must lie to be certainly drawn, whichever way the
// rasterizer rounds.
constexpr float kSlack = 1e-2f;
// How far inside the edges of a turned quad's opaque part a pixel's centre must lie, in pixels
// square to the edge, since there the rasterizer's rounding moves an edge along the rows.
constexpr float kEdgeSlack = 0.05f;
// Within this, texture coordinates that should be equal are taken to be.
constexpr float kTextureSlack = 1e-5f;

constexpr std::uint64_t kAllBits = ~std::uint64_t{0};

// The bits of a tile's pixels in its columns from left to right, exclusive, of every row.
std::uint64_t ColumnBits(int left, int right) {
  constexpr std::uint64_t kEveryRow = 0x0101010101010101;
  return (((1u << right) - 1) & ~((1u << left) - 1)) * kEveryRow;
}

// The same for its rows from top to bottom, of every column.
std::uint64_t RowBits(int top, int bottom) {
  const int rows = bottom - top;
  return rows == kTile ? kAllBits : ((std::uint64_t{1} << (kTile * rows)) - 1) << (kTile * top);
}

// Along one axis of an upright quad, where its texture lies: at the lowest position and at the
// highest.
struct Axis {
  float from, to;
  float textureFrom, textureTo;

  float PositionOf(float texture) const {
    return from + (texture - textureFrom) / (textureTo - textureFrom) * (to - from);
  }
  float TextureAt(float position) const {
    return textureFrom + (position - from) / (to - from) * (textureTo - textureFrom);
  }
};

template <class Member>
Axis AxisOf(const SDL_Vertex* corners, Member member) {
  const auto [lowest, highest] = std::minmax_element(
      corners, corners + kCorners,
      [&](const auto& a, const auto& b) { return a.position.*member < b.position.*member; });
  return {lowest->position.*member, highest->position.*member, lowest->tex_coord.*member,
          highest->tex_coord.*member};
}

Rect Bounds(const SDL_Vertex* corners) {
  const Axis x = AxisOf(corners, &SDL_FPoint::x);
  const Axis y = AxisOf(corners, &SDL_FPoint::y);
  return {x.from, y.from, x.to - x.from, y.to - y.from};
}

// A solid part of the picture in pixels, away from its edges as far as the output reads round a
// pixel of the picture halved level times: halving reads 2^level pixels as one, and filtering one
// such texel beyond. Where the part meets the picture's edge, the output repeats that edge.
Rect Inset(Rect part, Vec2 picture, int level) {
  const float reach = float(2 << level);
  const float left = part.x > 0 ? reach : 0;
  const float bottom = part.y > 0 ? reach : 0;
  const float right = part.Right() < picture.x ? reach : 0;
  const float top = part.Top() < picture.y ? reach : 0;
  return {part.x + left, part.y + bottom, part.width - left - right, part.height - bottom - top};
}

float Length(Vec2 v) {
  return std::hypot(v.x, v.y);
}

// The opaque part of a quad whose corners make a parallelogram with the picture upright in it,
// shrunk by the slack all round. None for another shape.
std::optional<HiddenQuads::Parallelogram> OnScreen(const SDL_Vertex* corners, Rect opaque) {
  const auto at = [&](int i) { return Vec2(corners[i].position.x, corners[i].position.y); };
  const auto uv = [&](int i) { return Vec2(corners[i].tex_coord.x, corners[i].tex_coord.y); };
  const Vec2 across = at(1) - at(0);
  const Vec2 up = at(3) - at(0);
  const Vec2 textureAcross = uv(1) - uv(0);
  const Vec2 textureUp = uv(3) - uv(0);
  const float area = std::abs(across.x * up.y - across.y * up.x);
  if (Length(at(0) + at(2) - at(1) - at(3)) > kSlack || area < 1) return std::nullopt;
  if (Length(uv(0) + uv(2) - uv(1) - uv(3)) > kTextureSlack) return std::nullopt;
  // Along one edge only u changes and along the other only v, or the other way round.
  const bool uAcross = std::abs(textureAcross.x) > std::abs(textureAcross.y);
  const Vec2 runs =
      uAcross ? Vec2(textureAcross.x, textureUp.y) : Vec2(textureAcross.y, textureUp.x);
  const Vec2 still =
      uAcross ? Vec2(textureAcross.y, textureUp.x) : Vec2(textureAcross.x, textureUp.y);
  if (std::abs(still.x) > kTextureSlack || std::abs(still.y) > kTextureSlack) return std::nullopt;
  if (runs.x == 0 || runs.y == 0) return std::nullopt;
  const Vec2 origin = uAcross ? uv(0) : Vec2(uv(0).y, uv(0).x);
  const Vec2 low = uAcross ? opaque.Min() : Vec2(opaque.y, opaque.x);
  const Vec2 high = uAcross ? opaque.Max() : Vec2(opaque.Top(), opaque.Right());
  // Where the opaque part starts and ends along each edge, as fractions of it.
  const auto along = [&](int axis, float slack) {
    float from = (low[axis] - origin[axis]) / runs[axis];
    float to = (high[axis] - origin[axis]) / runs[axis];
    if (from > to) std::swap(from, to);
    return std::pair{std::max(from, 0.0f) + slack, std::min(to, 1.0f) - slack};
  };
  const auto [acrossFrom, acrossTo] = along(0, kEdgeSlack * Length(up) / area);
  const auto [upFrom, upTo] = along(1, kEdgeSlack * Length(across) / area);
  if (acrossFrom >= acrossTo || upFrom >= upTo) return std::nullopt;
  return HiddenQuads::Parallelogram{at(0) + across * acrossFrom + up * upFrom,
                                    across * (acrossTo - acrossFrom), up * (upTo - upFrom)};
}

// Moves the front of the lines [front, back) past those that are covered(from, to). A band up to
// the next edge of the tiles costs as much to look at as one line of it, so it tries one first.
template <class Covered>
void MoveFront(int& front, int back, Covered covered) {
  while (front < back) {
    const int band = std::min(back, (front / kTile + 1) * kTile);
    if (covered(front, band))
      front = band;
    else if (covered(front, front + 1))
      ++front;
    else
      return;
  }
}

// The same for the back of the lines, moving towards the front.
template <class Covered>
void MoveBack(int front, int& back, Covered covered) {
  while (front < back) {
    const int band = std::max(front, (back - 1) / kTile * kTile);
    if (covered(band, back))
      back = band;
    else if (covered(back - 1, back))
      --back;
    else
      return;
  }
}

// With a and b the halves of its edges, an offset (x, y) from its centre is s a + t b, where
// s = (b.y x - b.x y) / turn and t = (a.x y - a.y x) / turn, and lies within while |s| and |t| are
// at most 1. So the corners of an upright rectangle of half sides (w, h) lie within while
// |b.y| w + |b.x| h <= |turn| and |a.y| w + |a.x| h <= |turn|. The largest such rectangle is where
// the product w h is most along one of the two bounds, if the other holds there, or where they
// meet.
Rect UprightWithin(const HiddenQuads::Parallelogram& shape) {
  const Vec2 across = shape.across / 2.0f;
  const Vec2 up = shape.up / 2.0f;
  const Vec2 centre = shape.at + across + up;
  const float turn = across.x * up.y - across.y * up.x;
  if (turn == 0) return {};
  const Vec2 first(std::abs(up.y / turn), std::abs(across.y / turn));   // of w
  const Vec2 second(std::abs(up.x / turn), std::abs(across.x / turn));  // of h
  const auto holds = [&](Vec2 half) {
    return first.x * half.x + second.x * half.y <= 1.0001f &&
           first.y * half.x + second.y * half.y <= 1.0001f;
  };
  Vec2 best(0);
  const auto consider = [&](Vec2 half) {
    if (half.x >= 0 && half.y >= 0 && holds(half) && half.x * half.y > best.x * best.y) {
      best = half;
    }
  };
  // Along w k + h l <= 1, the product is most at the middle.
  const auto middle = [&](float k, float l) {
    if (k > 0 && l > 0) consider(Vec2(1 / (2 * k), 1 / (2 * l)));
  };
  middle(first.x, second.x);
  middle(first.y, second.y);
  const float meet = first.x * second.y - second.x * first.y;
  if (meet != 0) consider(Vec2(second.y - second.x, first.x - first.y) / meet);
  return Rect::Around(centre, best * 2.0f);
}

}  // namespace

bool IsCopiedWhole(std::span<const SDL_Vertex> quad) {
  const auto same = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
  for (size_t i = 0; i < quad.size(); ++i) {
    const SDL_Vertex& a = quad[i];
    const SDL_Vertex& b = quad[(i + 1) % quad.size()];
    const bool across = same(a.position.y, b.position.y) && same(a.tex_coord.y, b.tex_coord.y);
    const bool down = same(a.position.x, b.position.x) && same(a.tex_coord.x, b.tex_coord.x);
    const bool oneColour = std::memcmp(&a.color, &quad[0].color, sizeof(SDL_Color)) == 0;
    if ((!across && !down) || !oneColour) return false;
  }
  return true;
}

bool KeepsOpacity(std::span<const SDL_Vertex> quad) {
  return std::ranges::all_of(quad, [](const SDL_Vertex& v) { return v.color.a == kOpaque; });
}

std::optional<Rect> OpaqueUv(const Picture& picture, int level, std::span<const Vertex> quad) {
  if (picture.solidParts.empty()) return std::nullopt;
  const auto inPicture = [](const Vertex& vertex) {
    return Rect::Around({Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)}, Vec2(0));
  };
  Rect uv = inPicture(quad[0]);
  for (const Vertex& vertex : quad.subspan(1)) uv = uv.Union(inPicture(vertex));
  const Vec2 pixels(picture.PixelWidth(), picture.PixelHeight());
  const Rect drawn{uv.x * pixels.x, uv.y * pixels.y, uv.width * pixels.x, uv.height * pixels.y};
  std::optional<Rect> best;
  for (const Rect& part : picture.solidParts) {
    const Rect inPixels{part.x * kPixelsPerUnit, part.y * kPixelsPerUnit,
                        part.width * kPixelsPerUnit, part.height * kPixelsPerUnit};
    const Rect opaque = Inset(inPixels, pixels, level).Intersection(drawn);
    if (opaque.IsEmpty()) continue;
    if (!best || opaque.width * opaque.height > best->width * best->height) best = opaque;
  }
  if (!best) return std::nullopt;
  return Rect{best->x / pixels.x, best->y / pixels.y, best->width / pixels.x,
              best->height / pixels.y};
}

void HiddenQuads::Find(Vec2 screen, std::span<Quad> quads) {
  screen_ = {0, 0, std::floor(screen.x), std::floor(screen.y)};
  columns_ = static_cast<int>(std::ceil(screen_.width / kTile));
  rows_ = static_cast<int>(std::ceil(screen_.height / kTile));
  covered_.assign(size_t(columns_) * rows_, 0);
  for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) {
    const Pixels shown = Touched(Bounds(quad->corners), quad->clip);
    quad->hidden = shown.IsEmpty() || IsCovered(shown);
    if (quad->hidden) continue;
    if (!IsCopiedWhole({quad->corners, kCorners})) {
      CoverTurned(*quad);
      continue;
    }
    Cut(*quad, shown);
    Cover(*quad);
  }
}

// The pixels whose centres may lie within the area, as far as the clip and the screen keep them.
HiddenQuads::Pixels HiddenQuads::Touched(Rect area, Rect clip) const {
  const Rect kept = clip.Intersection(screen_);
  const auto first = [](float at) { return static_cast<int>(std::ceil(at - kHalf)); };
  const auto end = [](float at) { return static_cast<int>(std::floor(at - kHalf)) + 1; };
  return {std::max(first(area.x), int(kept.x)), std::max(first(area.y), int(kept.y)),
          std::min(end(area.Right()), int(kept.Right())),
          std::min(end(area.Top()), int(kept.Top()))};
}

// The pixels whose centres certainly lie within the area, and within the clip and the screen.
HiddenQuads::Pixels HiddenQuads::Within(Rect area, Rect clip) const {
  const Rect kept = clip.Intersection(screen_);
  const auto first = [](float at) { return static_cast<int>(std::floor(at + kSlack - kHalf)) + 1; };
  const auto end = [](float at) { return static_cast<int>(std::ceil(at - kSlack - kHalf)); };
  return {std::max(first(area.x), int(kept.x)), std::max(first(area.y), int(kept.y)),
          std::min(end(area.Right()), int(kept.Right())),
          std::min(end(area.Top()), int(kept.Top()))};
}

// Calls visit with each tile that the pixels touch and the bits of those pixels in it, while it
// says to go on.
template <class Visit>
bool HiddenQuads::ForEachTile(Pixels pixels, Visit visit) {
  const int firstColumn = pixels.left / kTile;
  const int lastColumn = (pixels.right - 1) / kTile;
  const int firstRow = pixels.top / kTile;
  const int lastRow = (pixels.bottom - 1) / kTile;
  // Only the tiles at the edges are partly within.
  const auto columnBits = [&](int column) {
    return ColumnBits(column == firstColumn ? pixels.left % kTile : 0,
                      column == lastColumn ? pixels.right - lastColumn * kTile : kTile);
  };
  const std::uint64_t first = columnBits(firstColumn);
  const std::uint64_t last = columnBits(lastColumn);
  for (int row = firstRow; row <= lastRow; ++row) {
    const std::uint64_t rowBits = RowBits(row == firstRow ? pixels.top % kTile : 0,
                                          row == lastRow ? pixels.bottom - lastRow * kTile : kTile);
    std::uint64_t* tile = &covered_[size_t(row) * columns_ + firstColumn];
    for (int column = firstColumn; column <= lastColumn; ++column, ++tile) {
      const std::uint64_t bits = column == firstColumn  ? first
                                 : column == lastColumn ? last
                                                        : kAllBits;
      if (!visit(*tile, bits & rowBits)) return false;
    }
  }
  return true;
}

bool HiddenQuads::IsCovered(Pixels pixels) {
  return ForEachTile(pixels,
                     [](std::uint64_t tile, std::uint64_t bits) { return (tile & bits) == bits; });
}

void HiddenQuads::Cover(const Quad& quad) {
  if (!quad.opaque || quad.corners[0].color.a != kOpaque) return;
  const Axis x = AxisOf(quad.corners, &SDL_FPoint::x);
  const Axis y = AxisOf(quad.corners, &SDL_FPoint::y);
  if (x.textureFrom == x.textureTo || y.textureFrom == y.textureTo) return;
  const Rect& opaque = *quad.opaque;
  const Rect onScreen =
      Rect::FromCorners({x.PositionOf(opaque.x), y.PositionOf(opaque.y)},
                        {x.PositionOf(opaque.Right()), y.PositionOf(opaque.Top())});
  const Pixels pixels = Within(onScreen.Intersection(Bounds(quad.corners)), quad.clip);
  if (pixels.IsEmpty()) return;
  ForEachTile(pixels, [](std::uint64_t& tile, std::uint64_t bits) {
    tile |= bits;
    return true;
  });
}

// A turned quad covers the pixels of the largest upright rectangle about the centre of its opaque
// part that lies within it, which for the slight turns of most figures' parts is most of it.
void HiddenQuads::CoverTurned(const Quad& quad) {
  if (!quad.opaque || !KeepsOpacity({quad.corners, kCorners})) return;
  const std::optional<Parallelogram> opaque = OnScreen(quad.corners, *quad.opaque);
  if (!opaque) return;
  const Pixels pixels = Within(UprightWithin(*opaque), quad.clip);
  if (pixels.IsEmpty()) return;
  ForEachTile(pixels, [](std::uint64_t& tile, std::uint64_t bits) {
    tile |= bits;
    return true;
  });
}

// Moves each edge in past the rows or columns of pixels along it that are covered.
void HiddenQuads::Cut(Quad& quad, Pixels shown) {
  Pixels kept = shown;
  const auto rows = [&](int from, int to) { return IsCovered({kept.left, from, kept.right, to}); };
  const auto columns = [&](int from, int to) {
    return IsCovered({from, kept.top, to, kept.bottom});
  };
  MoveFront(kept.top, kept.bottom, rows);
  MoveBack(kept.top, kept.bottom, rows);
  MoveFront(kept.left, kept.right, columns);
  MoveBack(kept.left, kept.right, columns);
  if (kept.IsEmpty() || (kept.left == shown.left && kept.top == shown.top &&
                         kept.right == shown.right && kept.bottom == shown.bottom)) {
    return;
  }

  const Axis x = AxisOf(quad.corners, &SDL_FPoint::x);
  const Axis y = AxisOf(quad.corners, &SDL_FPoint::y);
  const float left = kept.left == shown.left ? x.from : float(kept.left);
  const float right = kept.right == shown.right ? x.to : float(kept.right);
  const float top = kept.top == shown.top ? y.from : float(kept.top);
  const float bottom = kept.bottom == shown.bottom ? y.to : float(kept.bottom);
  for (SDL_Vertex* corner = quad.corners; corner != quad.corners + kCorners; ++corner) {
    const bool atLeft = corner->position.x - x.from < x.to - corner->position.x;
    const bool atTop = corner->position.y - y.from < y.to - corner->position.y;
    corner->position = {atLeft ? left : right, atTop ? top : bottom};
    corner->tex_coord = {x.TextureAt(corner->position.x), y.TextureAt(corner->position.y)};
  }
}
