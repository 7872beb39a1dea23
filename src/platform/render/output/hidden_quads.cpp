#include "platform/render/output/hidden_quads.h"

namespace {

constexpr size_t kCorners = 4;
constexpr std::uint8_t kOpaque = SDL_ALPHA_OPAQUE;
constexpr int kTile = 8;       // pixels across a tile of the grid, whose 64 bits are its pixels
constexpr float kHalf = 0.5f;  // from a pixel's corner to its centre
// How far inside an edge a pixel's centre must lie to be certainly drawn, whichever way the
// rasterizer rounds.
constexpr float kSlack = 1e-2f;

// The bits of a tile's pixels within a box of them, right and bottom exclusive.
std::uint64_t TileBits(int left, int top, int right, int bottom) {
  const std::uint64_t row = ((1u << right) - 1) & ~((1u << left) - 1);
  std::uint64_t bits = 0;
  for (int y = top; y < bottom; ++y) bits |= row << (kTile * y);
  return bits;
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
    if (quad->hidden || !IsCopiedWhole({quad->corners, kCorners})) continue;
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
  for (int row = pixels.top / kTile; row <= (pixels.bottom - 1) / kTile; ++row) {
    for (int column = pixels.left / kTile; column <= (pixels.right - 1) / kTile; ++column) {
      const std::uint64_t bits =
          TileBits(std::max(pixels.left - column * kTile, 0), std::max(pixels.top - row * kTile, 0),
                   std::min(pixels.right - column * kTile, kTile),
                   std::min(pixels.bottom - row * kTile, kTile));
      if (!visit(covered_[size_t(row) * columns_ + column], bits)) return false;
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

// Moves each edge in past the rows or columns of pixels along it that are covered.
void HiddenQuads::Cut(Quad& quad, Pixels shown) {
  Pixels kept = shown;
  const auto row = [&](int at) { return IsCovered({kept.left, at, kept.right, at + 1}); };
  const auto column = [&](int at) { return IsCovered({at, kept.top, at + 1, kept.bottom}); };
  while (kept.top < kept.bottom && row(kept.top)) ++kept.top;
  while (kept.top < kept.bottom && row(kept.bottom - 1)) --kept.bottom;
  while (kept.left < kept.right && column(kept.left)) ++kept.left;
  while (kept.left < kept.right && column(kept.right - 1)) --kept.right;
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
