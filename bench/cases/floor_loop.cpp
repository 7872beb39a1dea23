// SPDX-License-Identifier: GPL-3.0-or-later
#include "floor_loop.h"

#include "played_game.h"

namespace {

// Far larger than kLargestPacked plus its gap, so a picture that may be packed is sure to fit on
// an empty page.
constexpr int kPageSide = 2048;
// A larger picture has a texture of its own.
constexpr int kLargestPacked = 512;
// Transparent texels between pictures, so that filtering takes nothing from a neighbour.
constexpr int kGap = 2;

// Each pixel the mean of four, an odd last row or column left out.
std::vector<Pixel> Halved(const std::vector<Pixel>& pixels, int& width, int& height) {
  // Width and height are overwritten through their references, but the source rows are still this
  // long. Both sides must be at least 2 on entry, which the loop in PlaceOf checks before each
  // call. A 5 by 4 picture becomes 2 by 2, and its fifth column is not read.
  const int from = width;
  width = std::max(1, width / 2);
  height = std::max(1, height / 2);
  std::vector<Pixel> half(size_t(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto at = [&](int dx, int dy) {
        return pixels[size_t(std::min(2 * y + dy, 2 * height - 1)) * from + 2 * x + dx];
      };
      // Adding 2 before dividing by 4 rounds to the nearest: 1, 2, 2, 2 gives 2, where plain
      // division would give 1.
      const auto mean = [&](std::uint8_t Pixel::* channel) {
        return std::uint8_t(
            (at(0, 0).*channel + at(1, 0).*channel + at(0, 1).*channel + at(1, 1).*channel + 2) /
            4);
      };
      half[size_t(y) * width + x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b),
                                     mean(&Pixel::a)};
    }
  }
  return half;
}

std::vector<Pixel> Premultiplied(std::span<const Pixel> pixels) {
  std::vector<Pixel> out(pixels.begin(), pixels.end());
  for (Pixel& pixel : out) {
    const auto scale = [&](std::uint8_t channel) {
      // Adding 127 rounds to the nearest: 200 at alpha 200 is 156.9 and becomes 157, not 156. The
      // product is worked out as an int, so it does not overflow the byte.
      return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
    };
    pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
  }
  return out;
}

}  // namespace

FloorLoop::FloorLoop(int width, int height) : height_(height) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  window_ = SDL_CreateWindow("floor", 0, 0, width, height, 0);
  renderer_ = window_ ? SDL_CreateRenderer(window_, -1, 0) : nullptr;
  if (!renderer_) throw std::runtime_error(SDL_GetError());
  // The source colour is taken whole, since Premultiplied has already scaled it by alpha; the
  // target keeps one minus the source alpha.
  premultiplied_ = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Not every SDL renderer supports a composed blend mode. Setting it here makes such a renderer
  // fail at the start, before anything is timed.
  if (SDL_SetRenderDrawBlendMode(renderer_, premultiplied_) != 0) {
    throw std::runtime_error("this renderer cannot blend premultiplied colour");
  }
}

FloorLoop::~FloorLoop() {
  for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Batching, with any packing and uploading of new pictures, happens before the clock starts. The
// time covers the drawing calls, the presenting and the wait.
double FloorLoop::TimeFrame(const RecordingCanvas& frame) {
  Batch(frame);
  const auto start = std::chrono::steady_clock::now();
  Draw();
  PresentAndWait(renderer_);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Joins the runs that share a texture and a clip, with their picture's place on it.
void FloorLoop::Batch(const RecordingCanvas& frame) {
  // Only the calls are rebuilt for each frame. Places and textures stay, so a picture seen before
  // is not packed again.
  calls_.clear();
  for (const RecordingCanvas::Run& run : frame.Runs()) {
    const Place& place = PlaceOf(*run.picture, run.level);
    // Compares with the last call only, so quads keep their order. Different pictures can share a
    // call if they lie on the same page.
    if (calls_.empty() || calls_.back().texture != place.texture ||
        calls_.back().clip != run.clip) {
      calls_.push_back({place.texture, run.clip});
    }
    Call& call = calls_.back();
    // The run's own indices cannot be copied, because its vertices may follow others in the call.
    // Each four vertices must be one quad, as RecordingCanvas::Quads stores them.
    for (size_t first = 0; first < run.vertices.size(); first += 4) {
      const int base = static_cast<int>(call.vertices.size());
      for (const int corner : {0, 1, 2, 0, 2, 3}) call.indices.push_back(base + corner);
      for (size_t i = first; i < first + 4; ++i) {
        SDL_Vertex vertex = run.vertices[i];
        // Maps a fraction of the picture to one of the texture: 0.5 across a place that starts at
        // 0.5 and is 0.25 wide gives 0.625.
        vertex.tex_coord = {place.uv.x + vertex.tex_coord.x * place.uv.width,
                            place.uv.y + vertex.tex_coord.y * place.uv.height};
        call.vertices.push_back(vertex);
      }
    }
  }
}

// The picture's rows go up from the bottom as they are, so a fraction from the bottom of the
// picture is one from the top of its place.
const FloorLoop::Place& FloorLoop::PlaceOf(const Picture& picture, int level) {
  // The level is part of the key, so one picture drawn at two levels gets two places.
  const std::pair key{picture.Stamp(), level};
  if (const auto found = places_.find(key); found != places_.end()) return found->second;
  int width = picture.PixelWidth();
  int height = picture.PixelHeight();
  // Colour is multiplied by alpha before any halving, so that transparent pixels add none of their
  // colour to the means.
  std::vector<Pixel> pixels = Premultiplied(picture.Pixels());
  picture.DropDecodedPixels();
  // Stops early once a side is 1: at level 3, an 8 by 2 picture ends as 4 by 1.
  for (int i = 0; i < level && width > 1 && height > 1; ++i) pixels = Halved(pixels, width, height);
  SDL_Texture* texture = nullptr;
  SDL_Rect at{0, 0, width, height};
  if (width > kLargestPacked || height > kLargestPacked) {
    texture = NewTexture(width, height);
  } else {
    // Pictures stand in rows. When one would pass the right edge, a new row starts below the
    // tallest of this one: at shelfX_ 1800, a width of 300 would need 2102 texels.
    if (shelfX_ + width + kGap > kPageSide) {
      shelfY_ += shelfHeight_ + kGap;
      shelfX_ = 0;
      shelfHeight_ = 0;
    }
    // Also makes the first page. A full page is left as it is, and places on it stay valid because
    // textures_ keeps it until the destructor.
    if (!page_ || shelfY_ + height + kGap > kPageSide) {
      page_ = NewTexture(kPageSide, kPageSide);
      shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    texture = page_;
    // The gap lies before each picture: the first, 100 wide, takes columns 2 to 101, and the next
    // starts at 104.
    at = {shelfX_ + kGap, shelfY_ + kGap, width, height};
    shelfX_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height);
  }
  SDL_UpdateTexture(texture, &at, pixels.data(), width * static_cast<int>(sizeof(Pixel)));
  int side = 0;
  int rows = 0;
  // The texture may be a page or the picture's own, so its real size is asked for before the place
  // is turned into fractions.
  SDL_QueryTexture(texture, nullptr, nullptr, &side, &rows);
  const Rect uv{float(at.x) / side, float(at.y) / rows, float(width) / side, float(height) / rows};
  return places_[key] = {texture, uv};
}

SDL_Texture* FloorLoop::NewTexture(int width, int height) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) throw std::runtime_error(SDL_GetError());
  // SDL leaves the contents of a new texture undefined, so it is filled here; later uploads write
  // only a picture's own rectangle and leave the gaps as they are.
  const std::vector<Pixel> clear(size_t(width) * height);
  SDL_UpdateTexture(texture, nullptr, clear.data(), width * static_cast<int>(sizeof(Pixel)));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, premultiplied_);
  textures_.push_back(texture);
  return texture;
}

void FloorLoop::Draw() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  for (const Call& call : calls_) {
    // The clip stays set in the renderer between calls, so a call without one must lift the clip
    // of the call before.
    if (call.clip) {
      const SDL_Rect fromTop{int(call.clip->x), int(height_ - call.clip->Top()),
                             int(call.clip->width), int(call.clip->height)};
      SDL_RenderSetClipRect(renderer_, &fromTop);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_RenderGeometry(renderer_, call.texture, call.vertices.data(),
                       static_cast<int>(call.vertices.size()), call.indices.data(),
                       static_cast<int>(call.indices.size()));
  }
}
