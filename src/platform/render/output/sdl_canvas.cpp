#include "platform/render/output/sdl_canvas.h"

namespace {

constexpr size_t kCorners = 4;
// Linear filtering copes with up to two texels to a pixel.
constexpr float kMostTexelsPerPixel = 2.1f;

float Length(Vec2 v) {
  return std::hypot(v.x, v.y);
}

}  // namespace

void SdlCanvas::BeginFrame(Vec2 size) {
  size_ = size;
  drawCalls_ = 0;
  textures_.Sweep();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::Quads(const Picture& picture, std::span<const Vertex> vertices, Blend blend) {
  const TextureStore::Placement* placement = nullptr;
  for (; vertices.size() >= kCorners; vertices = vertices.subspan(kCorners)) {
    const auto quad = vertices.first(kCorners);
    if (!IsVisible(quad)) continue;
    if (!placement) placement = &textures_.Place(picture, LevelFor(picture, quad));
    if (placement->texture != batchTexture_ || clip != batchClip_) Flush();
    batchTexture_ = placement->texture;
    batchClip_ = clip;

    const int first = static_cast<int>(vertices_.size());
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
    for (const Vertex& vertex : quad) {
      const Vec2 at = localToScreen * vertex.position;
      // Textures keep their rows from the top.
      const Vec2 inPicture(Clamp01(vertex.uv.x), 1 - Clamp01(vertex.uv.y));
      const Vec2 uv = placement->uv.Min() + inPicture * placement->uv.Size();
      vertices_.push_back({{at.x, size_.y - at.y}, ToOutput(vertex.color, blend), {uv.x, uv.y}});
    }
  }
}

bool SdlCanvas::IsVisible(std::span<const Vertex> quad) const {
  Rect box = Rect::Around(localToScreen * quad[0].position, Vec2(0));
  for (const Vertex& vertex : quad.subspan(1)) {
    box = box.Union(Rect::Around(localToScreen * vertex.position, Vec2(0)));
  }
  return box.Overlaps(clip.value_or(Rect{0, 0, size_.x, size_.y}));
}

int SdlCanvas::LevelFor(const Picture& picture, std::span<const Vertex> quad) const {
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

void SdlCanvas::Flush() {
  if (vertices_.empty()) return;
  const Rect area = batchClip_.value_or(Rect{0, 0, size_.x, size_.y});
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  const SDL_Rect fromTop{round(area.x), round(size_.y - area.Top()), round(area.width),
                         round(area.height)};
  SDL_RenderSetClipRect(renderer_, &fromTop);
  SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  ++drawCalls_;
  vertices_.clear();
  indices_.clear();
}

void SdlCanvas::EndFrame() {
  Flush();
}
