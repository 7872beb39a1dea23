#include "platform/render/output/sdl_canvas.h"

namespace {

constexpr size_t kCorners = 4;
// Linear filtering copes with up to two texels to a pixel, but a picture halved beforehand looks
// the same there and takes a quarter of the memory. Just under two, so that a picture drawn at its
// baked density on a screen of one pixel to a layout unit is halved.
constexpr float kMostTexelsPerPixel = 1.9f;

// The software renderer fills no triangle larger than this, in pixels across.
constexpr float kLargestPiece = 64;

float Length(Vec2 v) {
  return std::hypot(v.x, v.y);
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SDL_Vertex Mix(const SDL_Vertex& from, const SDL_Vertex& to, float t) {
  const auto mix = [t](float a, float b) { return a + (b - a) * t; };
  const auto channel = [&](Uint8 a, Uint8 b) { return static_cast<Uint8>(std::lround(mix(a, b))); };
  return {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
          {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g),
           channel(from.color.b, to.color.b), channel(from.color.a, to.color.a)},
          {mix(from.tex_coord.x, to.tex_coord.x), mix(from.tex_coord.y, to.tex_coord.y)}};
}

// Whether SDL's software renderer copies the quad as a rectangle: upright, with the picture
// upright in it and one colour.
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

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), cutsLargeQuads_(IsSoftware(renderer)) {
  drawsShownParts = !cutsLargeQuads_;
}

void SdlCanvas::BeginFrame(Vec2 size, bool wait) {
  size_ = size;
  drawCalls_ = 0;
  wait_ = wait;
  complete_ = true;
  batchTexture_ = nullptr;
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  textures_.Sweep();
}

void SdlCanvas::Quads(const Picture& picture, std::span<const Vertex> vertices, Blend blend) {
  const TextureStore::Placement* placement = nullptr;
  for (; vertices.size() >= kCorners; vertices = vertices.subspan(kCorners)) {
    const auto quad = vertices.first(kCorners);
    if (!IsVisible(quad)) continue;
    if (!placement) {
      const int level = LevelFor(picture, quad);
      placement = wait_ ? &textures_.Place(picture, level) : textures_.TryPlace(picture, level);
      // The rest of the frame only sets its pictures to be prepared.
      if (!placement) complete_ = false;
      if (!complete_) return;
    }
    if (batches_.empty() || placement->texture != batchTexture_ || clip != batchClip_) {
      StartBatch(placement->texture);
    }

    const int first = static_cast<int>(vertices_.size());
    for (const Vertex& vertex : quad) {
      const Vec2 at = localToScreen * vertex.position;
      // Textures keep their rows from the top.
      const Vec2 inPicture(Clamp01(vertex.uv.x), 1 - Clamp01(vertex.uv.y));
      const Vec2 uv = placement->uv.Min() + inPicture * placement->uv.Size();
      vertices_.push_back({{at.x, size_.y - at.y}, ToOutput(vertex.color, blend), {uv.x, uv.y}});
    }
    if (cutsLargeQuads_) {
      CutLarge(first);
    } else {
      AddTriangles(first);
    }
  }
}

// SDL's software renderer fills what it cannot copy as triangles, and its arithmetic overflows for
// a large one and reads outside the texture. Such a quad is drawn in small pieces.
void SdlCanvas::CutLarge(int first) {
  const std::array<SDL_Vertex, kCorners> quad{vertices_[first], vertices_[first + 1],
                                              vertices_[first + 2], vertices_[first + 3]};
  const auto pieces = [](const SDL_Vertex& from, const SDL_Vertex& to) {
    const float across =
        std::hypot(to.position.x - from.position.x, to.position.y - from.position.y);
    return std::max(1, static_cast<int>(std::ceil(across / kLargestPiece)));
  };
  const int columns = pieces(quad[0], quad[1]);
  const int rows = pieces(quad[0], quad[3]);
  if (IsCopiedWhole(quad) || (columns == 1 && rows == 1)) return AddTriangles(first);

  vertices_.resize(first);
  const auto at = [&](int column, int row) {
    const float s = float(column) / float(columns);
    return Mix(Mix(quad[0], quad[1], s), Mix(quad[3], quad[2], s), float(row) / float(rows));
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int piece = static_cast<int>(vertices_.size());
      for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        vertices_.push_back(at(column + x, row + y));
      }
      AddTriangles(piece);
    }
  }
}

// SDL's software renderer copies an upright rectangle as one only when its two triangles share the
// diagonal from the top left to the bottom right.
void SdlCanvas::AddTriangles(int first) {
  const std::span<const SDL_Vertex> quad(vertices_.data() + first, kCorners);
  const SDL_FPoint centre{(quad[0].position.x + quad[2].position.x) / 2,
                          (quad[0].position.y + quad[2].position.y) / 2};
  const SDL_FPoint from{quad[0].position.x - centre.x, quad[0].position.y - centre.y};
  const bool fromTopLeft = from.x * from.y > 0;
  const auto corners = fromTopLeft ? std::array{0, 1, 2, 0, 2, 3} : std::array{0, 1, 3, 1, 2, 3};
  const int batchStart = batches_.back().firstVertex;
  for (const int corner : corners) indices_.push_back(first - batchStart + corner);
}

bool SdlCanvas::IsVisible(std::span<const Vertex> quad) const {
  Rect box = Rect::Around(localToScreen * quad[0].position, Vec2(0));
  for (const Vertex& vertex : quad.subspan(1)) {
    box = box.Union(Rect::Around(localToScreen * vertex.position, Vec2(0)));
  }
  return box.Overlaps(clip.value_or(Rect{0, 0, size_.x, size_.y}));
}

int SdlCanvas::LevelFor(const Picture& picture, std::span<const Vertex> quad) const {
  return HalvingsFor(picture, quad, localToScreen);
}

int HalvingsFor(const Picture& picture, std::span<const Vertex> quad, const Affine& localToScreen) {
  const Vec2 texels(picture.PixelWidth(), picture.PixelHeight());
  const auto density = [&](const Vertex& to) {
    const float pixels = Length(localToScreen.Direction(to.position - quad[0].position));
    return Length((to.uv - quad[0].uv) * texels) / std::max(pixels, 1e-3f);
  };
  float texelsPerPixel = std::min(density(quad[1]), density(quad[3]));
  int level = 0;
  for (; level + 1 < TextureStore::kLevels && texelsPerPixel > kMostTexelsPerPixel; ++level) {
    texelsPerPixel /= 2;
  }
  return level;
}

// With premultiplied colour, adding light is blending with no alpha, so it needs no batch of its
// own.
SDL_Color SdlCanvas::ToOutput(Color color, Blend blend) const {
  const float opacity = Clamp01(color.a) * Clamp01(alpha);
  Color output = color.WithAlpha(opacity);
  if (textures_.IsPremultiplied()) {
    output = Color{Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), 1} * opacity;
    if (blend == Blend::additive) output.a = 0;
  }
  const Pixel pixel = Pixel::From(output);
  return {pixel.r, pixel.g, pixel.b, pixel.a};
}

void SdlCanvas::StartBatch(SDL_Texture* texture) {
  if (!batches_.empty() && batches_.back().firstIndex == std::ssize(indices_)) batches_.pop_back();
  batches_.push_back(
      {texture, clip, static_cast<int>(vertices_.size()), static_cast<int>(indices_.size())});
  batchTexture_ = texture;
  batchClip_ = clip;
}

// The batches go out together at the end, once every picture of the frame is there.
bool SdlCanvas::EndFrame() {
  if (!complete_) return false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  for (size_t i = 0; i < batches_.size(); ++i) {
    const Batch& batch = batches_[i];
    const bool last = i + 1 == batches_.size();
    const int vertexEnd = last ? std::ssize(vertices_) : batches_[i + 1].firstVertex;
    const int indexEnd = last ? std::ssize(indices_) : batches_[i + 1].firstIndex;
    const Rect area = batch.clip.value_or(Rect{0, 0, size_.x, size_.y});
    const SDL_Rect fromTop{round(area.x), round(size_.y - area.Top()), round(area.width),
                           round(area.height)};
    SDL_RenderSetClipRect(renderer_, &fromTop);
    SDL_RenderGeometry(renderer_, batch.texture, vertices_.data() + batch.firstVertex,
                       vertexEnd - batch.firstVertex, indices_.data() + batch.firstIndex,
                       indexEnd - batch.firstIndex);
    ++drawCalls_;
  }
  return true;
}
