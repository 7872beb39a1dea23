/*
 * Records the quads that one game frame draws, then replays them through plain SDL and times it.
 * Quads drops those off screen, turns the rest to SDL's downward y and joins neighbours that share
 * a picture, blend and clip into runs. The BareLoop constructor uploads a texture for each picture
 * in those runs, and TimeFrame draws the runs in their recorded order. BareLoop holds the
 * recording by reference and keys textures by picture address, so the recording and its pictures
 * must outlive it, and recording must be finished before it is built.
 */
#include "bare_loop.h"

#include "played_game.h"

namespace {

constexpr size_t kCorners = 4;

// Each alpha is clamped before they are multiplied, so 1.5 times 0.5 gives 0.5, not 0.75.
SDL_Color ToSdl(Color color, float alpha) {
  const Pixel pixel = Pixel::From(color.WithAlpha(Clamp01(color.a) * Clamp01(alpha)));
  return {pixel.r, pixel.g, pixel.b, pixel.a};
}

}  // namespace

void RecordingCanvas::Quads(const Picture& picture, std::span<const Vertex> vertices, Blend blend) {
  const Rect screen = clip.value_or(Rect{0, 0, size_.x, size_.y});
  for (; vertices.size() >= kCorners; vertices = vertices.subspan(kCorners)) {
    const auto quad = vertices.first(kCorners);
    // Starts from a real corner, since a box starting at the origin would stretch there and
    // overlap the screen too often.
    Rect box = Rect::Around(localToScreen * quad[0].position, Vec2(0));
    for (const Vertex& vertex : quad)
      box = box.Union(Rect::Around(localToScreen * vertex.position, Vec2(0)));
    if (!box.Overlaps(screen)) continue;

    // Only the last run may be joined, which keeps the drawing order: pictures A, B, A make three
    // runs.
    if (runs_.empty() || runs_.back().picture != &picture || runs_.back().blend != blend ||
        runs_.back().clip != clip) {
      runs_.push_back({&picture, blend, clip});
    }
    Run& run = runs_.back();
    // Taken before the corners are added: a run's second quad starts at 4 and gets 4, 5, 6, 4, 6,
    // 7.
    const int first = static_cast<int>(run.vertices.size());
    for (const int corner : {0, 1, 2, 0, 2, 3}) run.indices.push_back(first + corner);
    for (const Vertex& vertex : quad) {
      const Vec2 at = localToScreen * vertex.position;
      run.vertices.push_back(
          {{at.x, size_.y - at.y}, ToSdl(vertex.color, alpha), {vertex.uv.x, vertex.uv.y}});
    }
    ++quads_;
  }
}

BareLoop::BareLoop(const RecordingCanvas& recorded, int width, int height)
    : recorded_(recorded), height_(height) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  window_ = SDL_CreateWindow("bare", 0, 0, width, height, 0);
  renderer_ = window_ ? SDL_CreateRenderer(window_, -1, 0) : nullptr;
  if (!renderer_) throw std::runtime_error(SDL_GetError());
  for (const RecordingCanvas::Run& run : recorded_.Runs()) Upload(*run.picture);
}

BareLoop::~BareLoop() {
  // Textures go first, because destroying an SDL renderer frees the textures that belong to it.
  for (const auto& [picture, texture] : textures_) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Rows from the bottom go up as they are, so a fraction from the bottom is a texture coordinate.
void BareLoop::Upload(const Picture& picture) {
  if (textures_.contains(&picture)) return;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                        picture.PixelWidth(), picture.PixelHeight());
  if (!texture) throw std::runtime_error(SDL_GetError());
  SDL_UpdateTexture(texture, nullptr, picture.Pixels().data(),
                    picture.PixelWidth() * static_cast<int>(sizeof(Pixel)));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  textures_[&picture] = texture;
}

double BareLoop::TimeFrame() {
  const auto start = std::chrono::steady_clock::now();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  for (const RecordingCanvas::Run& run : recorded_.Runs()) {
    if (run.clip) {
      // The clip counts from the bottom and SDL from the top: in a window 720 high, a Top() of 300
      // becomes y 420.
      const SDL_Rect fromTop{int(run.clip->x), int(height_ - run.clip->Top()), int(run.clip->width),
                             int(run.clip->height)};
      SDL_RenderSetClipRect(renderer_, &fromTop);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    // Throws for a picture that had no run when the constructor did its uploads.
    SDL_Texture* texture = textures_.at(run.picture);
    SDL_SetTextureBlendMode(texture,
                            run.blend == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, run.vertices.data(),
                       static_cast<int>(run.vertices.size()), run.indices.data(),
                       static_cast<int>(run.indices.size()));
  }
  PresentAndWait(renderer_);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
