// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/picture.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/engine/png_decoding.h"
#include "platform/engine/report.h"

namespace {

// Keeps a picture as a PNG, as decoded pixels, or as both, and moves between them on demand.
// FromPng checks the bytes and may put a worker on them; Pixels() then fills pixels_ from that
// worker or by decoding on the spot. While png_ is set, pixels_ is a cache that may be empty.
// EditPixels drops png_, and from then on pixels_ is the only copy and must not be emptied.
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kPngEnd = "IEND\xae\x42\x60\x82";
constexpr size_t kPngWidthOffset = 16;
constexpr size_t kPngHeightOffset = 20;
constexpr size_t kShortestPng = 45;
constexpr std::uint32_t kLongestSide = 16384;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint64_t NewStamp() {
  static std::uint64_t last = 0;
  return ++last;
}

// Reads four bytes from offset unchecked, so the caller checks the length first. Bytes 00 00 01 00
// give 256.
std::uint32_t BigEndianAt(const std::string& bytes, size_t offset) {
  std::uint32_t value = 0;
  std::memcpy(&value, &bytes[offset], sizeof value);
  return SDL_SwapBE32(value);
}

// Surfaces keep their rows from the top.
void* RowFromBottom(const SDL_Surface& surface, int y) {
  return static_cast<char*>(surface.pixels) + ptrdiff_t{surface.h - 1 - y} * surface.pitch;
}

}  // namespace

Pixel Pixel::From(Color color) {
  // Adding 0.5 rounds to the nearest, as the cast cuts off the fraction: 0.5 gives 127.5 + 0.5 =
  // 128.
  const auto toByte = [](float part) { return std::uint8_t(Clamp01(part) * 255 + 0.5f); };
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

// The pixel count uses the raised members, not the parameters, so it relies on both sizes being
// declared before pixels_.
Picture::Picture(int pixelWidth, int pixelHeight, Pixel fill)
    : pixelWidth_(std::max(1, pixelWidth)),
      pixelHeight_(std::max(1, pixelHeight)),
      pixels_(size_t(pixelWidth_) * pixelHeight_, fill),
      stamp_(NewStamp()) {}

Picture::~Picture() {
  // The worker shares ownership of its work and of the PNG, so it may outlast the picture; this
  // makes it drop its result.
  if (ahead_) ahead_->Forget();
}

PicturePtr Picture::FromPng(std::string bytes) {
  if (bytes.size() < kShortestPng) return nullptr;
  if (!bytes.starts_with(kPngStart) || !bytes.ends_with(kPngEnd)) return nullptr;
  const std::uint32_t width = BigEndianAt(bytes, kPngWidthOffset);
  const std::uint32_t height = BigEndianAt(bytes, kPngHeightOffset);
  if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return nullptr;

  const auto picture = std::make_shared<Picture>(1, 1);
  picture->pixelWidth_ = static_cast<int>(width);
  picture->pixelHeight_ = static_cast<int>(height);
  picture->png_ = std::make_shared<const std::string>(std::move(bytes));
  // The one placeholder pixel must go, or Pixels() would take it for the decoded picture. It is
  // freed only because png_ is already set.
  picture->DropDecodedPixels();
  picture->ahead_ = PngDecoding::Start(picture->png_, picture->pixelWidth_, picture->pixelHeight_);
  return picture;
}

const PicturePtr& Picture::White() {
  static const auto white = [] {
    auto made =
        std::make_shared<Picture>(kPixelsPerUnit, kPixelsPerUnit, Pixel::From(Color::White()));
    made->solidParts = {{0, 0, 1, 1}};
    return made;
  }();
  return white;
}

std::span<const Pixel> Picture::Pixels() const {
  if (!pixels_.empty()) return pixels_;

  // The exchange lets a worker's result be taken once; after a later drop the PNG is decoded on
  // the next line.
  auto decoded = ahead_ ? std::exchange(ahead_, nullptr)->Take() : std::nullopt;
  if (!decoded) decoded = DecodePng(*png_, pixelWidth_, pixelHeight_);
  if (!decoded) {
    Report("picture " + name, "it cannot be decoded and is left blank");
    decoded.emplace(size_t(pixelWidth_) * pixelHeight_);
  }
  pixels_ = std::move(*decoded);
  return pixels_;
}

std::span<Pixel> Picture::EditPixels() {
  // Decoding needs png_, so it comes before the reset.
  Pixels();
  png_.reset();
  stamp_ = NewStamp();
  return pixels_;
}

void Picture::DropDecodedPixels() const {
  if (png_) pixels_ = std::vector<Pixel>();
}

std::vector<Pixel> Picture::TakePixels() const {
  Pixels();
  // An edited picture has no PNG to decode again, so it gives a copy and keeps its own.
  return png_ ? std::exchange(pixels_, {}) : pixels_;
}

std::shared_ptr<const std::string> Picture::PngStillToDecode() const {
  if (!png_ || !pixels_.empty() || (ahead_ && !ahead_->IsForgotten())) return nullptr;
  return png_;
}

bool Picture::IsDecoded() const {
  if (!pixels_.empty() || !png_) return true;
  if (ahead_ && ahead_->IsPending()) return false;
  // Neither pending nor forgotten means done: the result waits in ahead_ for Pixels().
  if (ahead_ && !ahead_->IsForgotten()) return true;
  ahead_ = PngDecoding::StartNow(png_, pixelWidth_, pixelHeight_);
  return false;
}

std::optional<std::size_t> Picture::ContentKey() const {
  if (!png_) return std::nullopt;
  return std::hash<std::string_view>()(*png_);
}

void Picture::DecodeAheadWhileDrawing(bool drawing) {
  PngDecoding::SetEnabled(drawing);
}

void Picture::AfterDrawing() {
  PngDecoding::AfterDrawing();
}

void Picture::DecodeBeforeNextStep() const {
  if (!png_ || !pixels_.empty() || !PngDecoding::IsEnabled()) return;
  if (!ahead_ || ahead_->IsForgotten()) {
    ahead_ = PngDecoding::StartNow(png_, pixelWidth_, pixelHeight_);
  }
  PngDecoding::KeepBeforeNextStep(ahead_);
}

bool Picture::IsDecodedForNextStep() {
  return PngDecoding::IsDoneBeforeNextStep();
}

Color Picture::GetPixel(int x, int y) const {
  const size_t row = std::clamp(y, 0, pixelHeight_ - 1);
  return Pixels()[row * pixelWidth_ + std::clamp(x, 0, pixelWidth_ - 1)].ToColor();
}

void Picture::SetPixel(int x, int y, Color color) {
  // Checked first, so that a write outside costs neither the PNG nor a new stamp.
  if (x < 0 || y < 0 || x >= pixelWidth_ || y >= pixelHeight_) return;
  EditPixels()[size_t(y) * pixelWidth_ + x] = Pixel::From(color);
}

void Picture::ResizeNearest(int pixelWidth, int pixelHeight) {
  const size_t width = std::max(1, pixelWidth);
  const size_t height = std::max(1, pixelHeight);
  // This views pixels_, so the new rows go to a separate vector, and the old sizes must stand
  // until the loop ends.
  const std::span<const Pixel> old = EditPixels();
  std::vector<Pixel> resized(width * height);
  for (size_t y = 0; y < height; ++y) {
    // Dividing before multiplying by the width lands on the start of a row. From 4 rows to 2, rows
    // 0 and 2 are taken; from 2 to 4, rows 0, 0, 1 and 1.
    const auto row = old.subspan(y * pixelHeight_ / height * pixelWidth_);
    for (size_t x = 0; x < width; ++x) resized[y * width + x] = row[x * pixelWidth_ / width];
  }
  pixels_ = std::move(resized);
  pixelWidth_ = static_cast<int>(width);
  pixelHeight_ = static_cast<int>(height);
}

std::string Picture::ToPng() const {
  if (png_) return *png_;

  const Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, pixelWidth_, pixelHeight_, 32, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface) throw std::runtime_error(SDL_GetError());
  for (int y = 0; y < pixelHeight_; ++y) {
    std::memcpy(RowFromBottom(*surface, y), &pixels_[size_t(y) * pixelWidth_],
                pixelWidth_ * sizeof(Pixel));
  }

  // Even noise grows by only a little when it is compressed.
  std::string png(pixels_.size() * (sizeof(Pixel) + 2) + 1024, '\0');
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> sink(
      SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
  // The 0 leaves the sink open, so that its position can still be read below and the unique_ptr
  // closes it once.
  if (IMG_SavePNG_RW(surface.get(), sink.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
  png.resize(SDL_RWtell(sink.get()));
  return png;
}
