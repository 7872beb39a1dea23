// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/png_decoding.h"

#include <png.h>

#include <cstring>

#include "platform/engine/game_time.h"
#include "platform/engine/workers.h"

namespace {

// Pixels decoded ahead take four bytes each until they are drawn. Beyond this many waiting, a
// picture is decoded when a frame first draws it, as a backdrop larger than this always is: the
// window's loop does not wait for it, and a scene change holds less memory at once.
constexpr size_t kMostPixelsAhead = 2 * 1024 * 1024;
// A picture that is not drawn within this many frames of its loading was loaded for later.
constexpr std::int64_t kFramesToWait = 2;

struct Waiting {
  std::weak_ptr<PngDecoding> decoding;
  std::int64_t loadedInFrame;
};

// Work in waiting counts towards the pixel limit and is forgotten with age; work in beforeNextStep
// does neither but holds the next step.
struct AheadState {
  bool enabled = false;
  std::vector<Waiting> waiting;
  std::vector<std::weak_ptr<PngDecoding>> beforeNextStep;
};

// Only the game's loop touches it.
AheadState& Ahead() {
  static AheadState state;
  return state;
}

// Take and Forget set pixelCount to zero, so used or dropped work stops counting even before its
// entry is erased.
size_t PixelsWaiting() {
  size_t count = 0;
  for (const Waiting& each : Ahead().waiting) {
    if (const auto decoding = each.decoding.lock()) count += decoding->pixelCount;
  }
  return count;
}

void Decode(const std::shared_ptr<PngDecoding>& decoding, const std::string& png, int width,
            int height) {
  {
    const std::scoped_lock lock(decoding->mutex);
    if (decoding->state != PngDecoding::State::queued) return;
    decoding->state = PngDecoding::State::running;
  }
  // Decoding runs without the lock, so that the game's loop can still ask for the state or forget
  // the work.
  auto pixels = DecodePng(png, width, height);
  const std::scoped_lock lock(decoding->mutex);
  // Forget may have set gone during the decoding, and the pixels are then dropped. A failed
  // decoding still becomes done, with pixels left empty, so that nobody waits for it for ever.
  if (decoding->state != PngDecoding::State::running) return;
  decoding->pixels = std::move(pixels);
  decoding->state = PngDecoding::State::done;
  decoding->finished.notify_all();
}

struct PngSource {
  const std::string& bytes;
  size_t read = 0;
};

void ReadFromSource(png_structp png, png_bytep into, png_size_t count) {
  auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
  // Written as a subtraction because read never exceeds the size, whereas read + count could wrap.
  // With 100 bytes and 96 read, a call for 8 fails. png_error does not return.
  if (source.bytes.size() - source.read < count) png_error(png, "the PNG ends early");
  std::memcpy(into, source.bytes.data() + source.read, count);
  source.read += count;
}

void IgnoreWarning(png_structp, png_const_charp) {}

// The caller tells of the failure, if it must.
[[noreturn]] void FailQuietly(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

// Whether libpng's own reading can give rows as straight 8-bit RGBA with no colour correction.
bool SetUpRows(png_structp png, png_infop info, int width, int height) {
  png_read_info(png, info);
  const bool corrected =
      png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_sRGB | PNG_INFO_iCCP | PNG_INFO_cHRM) != 0;
  if (corrected || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE ||
      png_get_image_width(png, info) != png_uint_32(width) ||
      png_get_image_height(png, info) != png_uint_32(height)) {
    return false;
  }
  // Palette, grey and low-depth images and transparency chunks all end as four 8-bit channels;
  // 0xff is added only where there is no alpha. The update must follow these calls, since the row
  // size below counts them.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  // A longer row would overrun the buffer of width pixels that ReadRows passes to libpng.
  return png_get_rowbytes(png, info) == size_t(width) * sizeof(Pixel);
}

// Only plain values live in this frame, since libpng leaves it by a long jump when it fails.
bool ReadRows(png_structp png, png_infop info, int width, int height, Pixel* buffer,
              const std::function<void(std::span<Pixel>)>& row) {
  // Set before the first libpng call that can fail here, since a jump needs this frame to be live.
  if (setjmp(png_jmpbuf(png))) return false;
  if (!SetUpRows(png, info, width, height)) return false;
  for (int y = 0; y < height; ++y) {
    png_read_row(png, reinterpret_cast<png_bytep>(buffer), nullptr);
    // The buffer is reused for the next row, so the call must copy what it wants to keep.
    row(std::span(buffer, size_t(width)));
  }
  return true;
}

}  // namespace

bool ReadPngRows(const std::string& png, int width, int height,
                 const std::function<void(std::span<Pixel>)>& row) {
  PngSource source{png};
  png_structp reading =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, FailQuietly, IgnoreWarning);
  if (!reading) return false;
  png_infop info = png_create_info_struct(reading);
  std::vector<Pixel> buffer(static_cast<size_t>(width));
  png_set_read_fn(reading, &source, ReadFromSource);
  const bool read = info && ReadRows(reading, info, width, height, buffer.data(), row);
  png_destroy_read_struct(&reading, info ? &info : nullptr, nullptr);
  return read;
}

// libpng writes straight into the pixels, bottom row first, with no picture in between.
std::optional<std::vector<Pixel>> DecodePng(const std::string& png, int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&image, png_image_free);
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
  // The vector is sized from the caller's numbers, while libpng writes by the file's.
  if (image.width != static_cast<png_uint_32>(width) ||
      image.height != static_cast<png_uint_32>(height)) {
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<Pixel> pixels(size_t(width) * height);
  // A negative stride makes libpng write the top row last in the buffer; at width 3 it is -12.
  const int fromBottom = -static_cast<int>(PNG_IMAGE_ROW_STRIDE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), fromBottom, nullptr)) {
    return std::nullopt;
  }
  return pixels;
}

std::shared_ptr<PngDecoding> PngDecoding::Start(std::shared_ptr<const std::string> png, int width,
                                                int height) {
  const size_t count = size_t(width) * height;
  // The limit is 2097152 pixels: two waiting pictures of 1024 by 1024 fill it exactly, and a third
  // gets no worker.
  if (!Ahead().enabled || PixelsWaiting() + count > kMostPixelsAhead) return nullptr;
  auto decoding = StartNow(std::move(png), width, height);
  decoding->pixelCount = count;
  Ahead().waiting.push_back({decoding, Time::Frame()});
  return decoding;
}

std::shared_ptr<PngDecoding> PngDecoding::StartNow(std::shared_ptr<const std::string> png,
                                                   int width, int height) {
  const auto decoding = std::make_shared<PngDecoding>();
  // The copies of both pointers keep the work and the PNG alive until the worker is through, even
  // if the picture goes.
  workers::Post([decoding, png, width, height] { Decode(decoding, *png, width, height); });
  return decoding;
}

void PngDecoding::SetEnabled(bool enabled) {
  Ahead().enabled = enabled;
  if (enabled) return;
  for (const Waiting& each : std::exchange(Ahead().waiting, {})) {
    if (const auto decoding = each.decoding.lock()) decoding->Forget();
  }
  // This work is not forgotten; it only stops holding the step.
  Ahead().beforeNextStep.clear();
}

bool PngDecoding::IsEnabled() {
  return Ahead().enabled;
}

void PngDecoding::KeepBeforeNextStep(const std::shared_ptr<PngDecoding>& decoding) {
  // Once off the waiting list, the work cannot be forgotten by AfterDrawing.
  std::erase_if(Ahead().waiting,
                [&](const Waiting& each) { return each.decoding.lock() == decoding; });
  decoding->pixelCount = 0;
  Ahead().beforeNextStep.push_back(decoding);
}

bool PngDecoding::IsDoneBeforeNextStep() {
  // Work that failed, was taken or was forgotten is not pending either, so it cannot hold the
  // loop.
  std::erase_if(Ahead().beforeNextStep, [](const std::weak_ptr<PngDecoding>& each) {
    const auto decoding = each.lock();
    return !decoding || !decoding->IsPending();
  });
  return Ahead().beforeNextStep.empty();
}

void PngDecoding::AfterDrawing() {
  std::erase_if(Ahead().waiting, [](Waiting& each) {
    const auto decoding = each.decoding.lock();
    if (!decoding) return true;
    // Work loaded in frame 10 stays after the drawing of frames 10 and 11 and is forgotten in
    // frame 12.
    if (Time::Frame() - each.loadedInFrame < kFramesToWait) return false;
    decoding->Forget();
    return true;
  });
}

std::optional<std::vector<Pixel>> PngDecoding::Take() {
  std::unique_lock lock(mutex);
  // Work not begun is taken back rather than waited for; Decode then finds gone and returns, and
  // Pixels() decodes for itself.
  if (state == State::queued) state = State::gone;
  finished.wait(lock, [this] { return state != State::running; });
  state = State::gone;
  pixelCount = 0;
  return std::exchange(pixels, std::nullopt);
}

void PngDecoding::Forget() {
  const std::scoped_lock lock(mutex);
  state = State::gone;
  pixelCount = 0;
  pixels.reset();
}

bool PngDecoding::IsPending() {
  const std::scoped_lock lock(mutex);
  return state == State::queued || state == State::running;
}

bool PngDecoding::IsForgotten() {
  const std::scoped_lock lock(mutex);
  return state == State::gone;
}
