// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/output/sdl_canvas.h"

#include "platform/render/output/hidden_quads.h"

namespace {

constexpr size_t kCorners = 4;
constexpr int kIndicesAQuad = 6;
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

SDL_Rect Rounded(Rect area) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return {round(area.x), round(area.y), round(area.width), round(area.height)};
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
  placed_.clear();
  hiddenCount_ = 0;
  textures_.Sweep();
}

void SdlCanvas::Quads(const Picture& picture, std::span<const Vertex> vertices, Blend blend) {
  const TextureStore::Placement* placement = nullptr;
  int level = 0;
  for (; vertices.size() >= kCorners; vertices = vertices.subspan(kCorners)) {
    const auto quad = vertices.first(kCorners);
    if (!IsVisible(quad)) continue;
    if (!placement) {
      level = LevelFor(picture, quad);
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
      placed_.push_back({first, static_cast<int>(indices_.size()),
                         static_cast<int>(batches_.size()) - 1,
                         OpaquePart(picture, level, quad, *placement)});
      AddTriangles(first);
    }
  }
}

// In the texture's coordinates, for a quad whose vertices were just added.
std::optional<Rect> SdlCanvas::OpaquePart(const Picture& picture, int level,
                                          std::span<const Vertex> quad,
                                          const TextureStore::Placement& placement) const {
  if (!KeepsOpacity(std::span(vertices_).last(kCorners))) return std::nullopt;
  const std::optional<Rect> opaque = OpaqueUv(picture, level, quad);
  if (!opaque) return std::nullopt;
  // Textures keep their rows from the top.
  const Rect& on = placement.uv;
  return Rect{on.x + opaque->x * on.width, on.y + (1 - opaque->Top()) * on.height,
              opaque->width * on.width, opaque->height * on.height};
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

SDL_Rect ClipFromTop(const std::optional<Rect>& clip, Vec2 screen) {
  const Rect area = clip.value_or(Rect{0, 0, screen.x, screen.y});
  return Rounded({area.x, screen.y - area.Top(), area.width, area.height});
}

// Takes the indices of the hidden quads out of their batches.
void SdlCanvas::LeaveOutHidden() {
  quads_.clear();
  for (const Placed& placed : placed_) {
    const SDL_Rect clip = ClipFromTop(batches_[placed.batch].clip, size_);
    quads_.push_back({&vertices_[placed.firstVertex],
                      {float(clip.x), float(clip.y), float(clip.w), float(clip.h)},
                      placed.opaque});
  }
  hiddenQuads_.Find(size_, quads_);
  kept_.clear();
  size_t next = 0;
  for (int batch = 0; batch < std::ssize(batches_); ++batch) {
    batches_[batch].firstIndex = static_cast<int>(kept_.size());
    for (; next < placed_.size() && placed_[next].batch == batch; ++next) {
      if (quads_[next].hidden) {
        ++hiddenCount_;
        continue;
      }
      const auto from = indices_.begin() + placed_[next].firstIndex;
      kept_.insert(kept_.end(), from, from + kIndicesAQuad);
    }
  }
  std::swap(indices_, kept_);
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
  if (!cutsLargeQuads_) LeaveOutHidden();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  for (size_t i = 0; i < batches_.size(); ++i) {
    const Batch& batch = batches_[i];
    const bool last = i + 1 == batches_.size();
    const int vertexEnd = last ? std::ssize(vertices_) : batches_[i + 1].firstVertex;
    const int indexEnd = last ? std::ssize(indices_) : batches_[i + 1].firstIndex;
    if (indexEnd == batch.firstIndex) continue;
    const SDL_Rect fromTop = ClipFromTop(batch.clip, size_);
    SDL_RenderSetClipRect(renderer_, &fromTop);
    SDL_RenderGeometry(renderer_, batch.texture, vertices_.data() + batch.firstVertex,
                       vertexEnd - batch.firstVertex, indices_.data() + batch.firstIndex,
                       indexEnd - batch.firstIndex);
    ++drawCalls_;
  }
  return true;
}
